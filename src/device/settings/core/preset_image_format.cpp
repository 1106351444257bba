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
    explicit PresetImageFormat(PresetImageRules rules) : _rules(std::move(rules)) {}

    QByteArray fileBytes(const SettingsState &st) const override { return presetImageOf(st).toUtf8(); }

    QCoro::Task<PresetLoadOutcome> load(PresetLoadSteps &steps, QString path) const override
    {
        const QString address = steps.state().address;
        // A file for another model, no image at all, or a value that no setting or key takes, is
        // never sent; nor is a code that the layout the device holds names no key for, which the
        // device would hold and the screen show as no key.
        const SettingsState &before = steps.state();
        const PresetImageRead read = readPresetImageFile(path, _rules, before.layout.known ? &before.keyList : nullptr);
        if (!read.image) {
            steps.refuse(*read.refusal, RefusalForm::OneLine);
            co_return PresetLoadOutcome::refused();
        }
        // The device applies the image whole on "setPreset;" alone: before it took that, it keeps
        // its settings. It takes the image only in its own form, whatever line ends the file has.
        if (!co_await uploadData(address, read.image->deviceForm(), remotePresetPath)
            || !co_await steps.write(QStringLiteral("setPreset;")))
            co_return PresetLoadOutcome::stopped();
        co_await waitDeviceReady(address);
        // Applied only when the channel read back holds what the image does: a device that did not
        // take it shows its old values.
        if (!co_await steps.reloadUnit())
            co_return PresetLoadOutcome::notAppliedAt({});
        const SettingsState &st = steps.state();
        if (const std::optional<int> line =
                firstLineNotHeld(*read.image, _rules, st.params, st.keys, st.keyList, st.keyCodeExt)) {
            const PresetImagePlace place = presetImagePlace(*line, _rules);
            co_return PresetLoadOutcome::notAppliedAt({*line, place.setting, place.key, place.caption});
        }
        co_return PresetLoadOutcome::loaded();
    }

    std::optional<PresetRefusal> refusalOfSaved(const QByteArray &bytes) const override
    {
        return presetImageRefusal(bytes, _rules);
    }

    const PresetImageRules *imageRules() const override { return &_rules; }

private:
    PresetImageRules _rules;
};

}  // namespace

std::shared_ptr<const PresetFormat> presetImageFormat(PresetImageRules rules)
{
    return std::make_shared<PresetImageFormat>(std::move(rules));
}

QString presetImageOf(const SettingsState &st)
{
    return saveDataMake(*st.profile, st.deviceName, st.params, st.keys, st.keyList, st.keyCodeExt);
}
