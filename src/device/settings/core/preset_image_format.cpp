// The RP2354 models' preset image as a preset format.

#include "device/settings/core/preset_format.h"

#include "common/func/fileUpload.h"
#include "common/func/serialLink.h"
#include "common/func/timeSource.h"
#include "device/core/rp2354_preset_image.h"

namespace {

constexpr int readyFirstPauseMs = 500;
constexpr int readyTries = 6;
constexpr int readyPauseMs = 150;

const QString remotePresetPath = QStringLiteral("/remote/preset.dat");

// After a preset load the device restarts; it counts as ready once it answers "curCh;" again.
QCoro::Task<bool> waitDeviceReady(QString address)
{
    co_await linkDelay(readyFirstPauseMs);
    const std::shared_ptr<SerialPort> port = lookupPort(address);
    for (int attempt = 0; attempt < readyTries; ++attempt) {
        if (co_await paramUpdate(port, QStringLiteral("curCh")) != noAnswer)
            co_return true;
        co_await linkDelay(readyPauseMs);
    }
    co_return false;
}

class PresetImageFormat : public PresetFormat {
public:
    QByteArray fileBytes(const SettingsState &st) const override { return presetImageOf(st).toUtf8(); }

    QCoro::Task<PresetLoadEnd> load(PresetLoadSteps &steps, QString path) const override
    {
        const QString address = steps.state().address;
        // A file for another model, or no image at all, is never sent.
        if (const std::optional<PresetRefusal> refusal = presetFileRefusal(path, steps.state().deviceName)) {
            steps.refuse(*refusal, RefusalForm::OneLine);
            co_return PresetLoadEnd::Stopped;
        }
        if (!co_await uploadFile(address, path, remotePresetPath)
            || !co_await steps.write(QStringLiteral("setPreset;")))
            co_return PresetLoadEnd::WriteError;
        co_await waitDeviceReady(address);
        steps.reloadUnit();
        co_return PresetLoadEnd::Loaded;
    }
};

}  // namespace

std::shared_ptr<const PresetFormat> presetImageFormat()
{
    static const std::shared_ptr<const PresetFormat> format = std::make_shared<PresetImageFormat>();
    return format;
}

QString presetImageOf(const SettingsState &st)
{
    return saveDataMake(*st.profile, st.deviceName, st.params, st.keys, st.keyList, st.keyCodeExt);
}
