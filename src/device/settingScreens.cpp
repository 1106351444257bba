#include "device/settingScreens.h"

#include "device/device_models.h"
#include "device/device_profile_builders.h"
#include "device/models/model_catalogue.h"
// Every model's screen header, as the build lists them from device_models.h.
#include "device/settingScreenHeaders.h"

namespace {

// A screen is built only for a model of the catalogue whose profile names that screen, from the
// model's description.
template <typename View>
void registerView(const char *viewName)
{
    const QString name = QString::fromLatin1(viewName);
    registerViewFactory(name, [name](const QString &deviceName, const QString &direction,
                                     const QString &address) -> QWidget * {
        const ModelDescription *description = modelDescription(deviceName);
        if (!description || description->profile.buildView.viewName != name)
            return nullptr;
        return new View(*description, direction, address);
    });
}

}  // namespace

void registerSettingScreens()
{
#define TOVRELIN_REGISTER_VIEW(name, stem, Stem) registerView<Stem##View>(#Stem "View");
    TOVRELIN_FOR_EACH_MODEL(TOVRELIN_REGISTER_VIEW)
#undef TOVRELIN_REGISTER_VIEW
}
