/*
 * Builds the host page for one device. It looks up the model's profile by name and asks the
 * registered screen factory for a settings view. The result goes into a titled frame that fills
 * the widget with no margins. When there is no profile or registered factory, or the factory
 * returns no view, a plain "None" label takes the view's place.
 */
#include "device/deviceSetting.h"

#include "common/theme/appTheme.h"
#include "common/widget/baseFrame.h"
#include "common/widget/tn.h"
#include "device/device_registry.h"

#include <QVBoxLayout>

DeviceSetting::DeviceSetting(QString deviceName_, QString direction_, QString address_, QWidget *parent)
    : QWidget(parent), deviceName(std::move(deviceName_)), direction(std::move(direction_)),
      address(std::move(address_))
{
    setObjectName(QStringLiteral("deviceSetting"));
    // buildBody reads the three name fields, which the initialiser list has already set. The
    // frame's title is the device name in upper case, such as "ZORV-CORVEL".
    _frame = new BaseFrame(deviceName.toUpper(), buildBody(), this);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(_frame);
}

QWidget *DeviceSetting::buildBody()
{
    const DeviceProfile *profile = DeviceRegistry::get(deviceName);
    // A missing profile, an unregistered factory and a factory that returns nullptr all fall
    // through to the label.
    if (profile && profile->buildView.isAvailable()) {
        if (QWidget *view = profile->buildView(deviceName, direction, address))
            return view;
    }
    auto *none = new TN(QStringLiteral("None"), 14, 400, ThemeColors::mainText());
    none->setObjectName(QStringLiteral("deviceSettingNone"));
    return none;
}
