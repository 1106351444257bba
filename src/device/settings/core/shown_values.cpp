#include "device/settings/core/shown_values.h"

#include <map>
#include <tuple>

namespace {

using DeviceKey = std::tuple<QString, QString, QString>;  // model, port, USB serial number

// All on the user-interface thread; a device's entry stays for the run, as the model's maps did.
std::map<DeviceKey, std::shared_ptr<ShownValues>> &keptShownValues()
{
    static std::map<DeviceKey, std::shared_ptr<ShownValues>> all;
    return all;
}

}  // namespace

std::shared_ptr<ShownValues> shownValuesOf(const ModelDescription &description, const QString &port,
                                           const QString &usbSerial)
{
    if (!description.startParams || !description.startKeys)
        return nullptr;
    std::shared_ptr<ShownValues> &values = keptShownValues()[{description.deviceName, port, usbSerial}];
    if (!values)
        values = std::make_shared<ShownValues>(ShownValues{*description.startParams, *description.startKeys, {}});
    return values;
}

void forgetShownValues() { keptShownValues().clear(); }
