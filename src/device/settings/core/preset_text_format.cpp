// The first generation's preset text file as a preset format.

#include "device/settings/core/preset_format.h"

#include "common/func/serialLink.h"
#include "common/func/timeSource.h"
#include "device/core/key_string_codes.h"

namespace {

constexpr int presetWritePacingMs = 200;  // between the starts of two parameter writes

class PresetTextFormat : public PresetFormat {
public:
    explicit PresetTextFormat(FirstGenerationPresetLayout layout) : _layout(std::move(layout)) {}

    QByteArray fileBytes(const SettingsState &st) const override
    {
        return writeFirstGenerationPreset(_layout, st.keys, st.params);
    }

    // The whole file is checked before "00990;", then the keys in list order and the settings one
    // by one, paced; the first failure ends the load, which then says how far it came.
    QCoro::Task<PresetLoadOutcome> load(PresetLoadSteps &steps, QString path) const override
    {
        const SettingsState &st = steps.state();
        const PresetReadResult read = readFirstGenerationPreset(path, _layout, [&st](const QString &keyString) {
            return keyStringToCodes(keyString, st.keyList, st.keyCodeExt).has_value();
        });
        if (!read.ok()) {
            steps.refuse(*read.refusal, refusalFormOf(_layout.family));
            co_return PresetLoadOutcome::refused();
        }
        const FirstGenerationPreset &preset = read.preset;
        if (!co_await SerialWritePrepare(0, st.address))
            co_return PresetLoadOutcome::stopped();
        // A saved value that no choice stores leaves the device's own.
        QList<std::pair<QString, int>> writes;
        for (const PresetParamValue &value : preset.writes) {
            if (const std::optional<int> choice = steps.choiceStoring(value.name, value.value))
                writes.append({value.name, *choice});
        }
        PresetStop stop;
        stop.keys = int(preset.keys.size());
        stop.settings = int(writes.size());
        for (qsizetype k = 0; k < preset.keys.size(); ++k) {
            const PresetKeyRow &row = preset.keys.at(k);
            if (!co_await steps.writeKey(row.name, row.keyString)) {
                // Key rows follow line 1 in key-list order.
                stop.at = PresetStop::At::Key;
                stop.line = 2 + int(k);
                stop.name = row.name;
                co_return PresetLoadOutcome::stopped(stop);
            }
            ++stop.keysWritten;
        }
        // One write after another, in order, each starting the pacing after the previous one started,
        // or as soon as that one has ended when it took longer; the first failure ends the load.
        for (qsizetype i = 0; i < writes.size(); ++i) {
            std::optional<QCoro::Task<>> pacing;
            if (i + 1 < writes.size())
                pacing.emplace(linkDelay(presetWritePacingMs));
            const QString &name = writes.at(i).first;
            if (!co_await steps.writeParameter(name, writes.at(i).second)) {
                stop.at = PresetStop::At::Setting;
                stop.line = presetParamLine(_layout, preset, name);
                stop.name = name;
                co_return PresetLoadOutcome::stopped(stop);
            }
            ++stop.settingsWritten;
            if (pacing)
                co_await std::move(*pacing);
        }
        co_return PresetLoadOutcome::loaded(preset.leftOut);
    }

    const FirstGenerationPresetLayout *textLayout() const override { return &_layout; }

private:
    FirstGenerationPresetLayout _layout;
};

}  // namespace

std::shared_ptr<const PresetFormat> presetTextFormat(FirstGenerationPresetLayout layout)
{
    return std::make_shared<PresetTextFormat>(std::move(layout));
}
