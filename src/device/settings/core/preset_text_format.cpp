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
    // by one, paced; the first failure ends the load.
    QCoro::Task<PresetLoadEnd> load(PresetLoadSteps &steps, QString path) const override
    {
        const SettingsState &st = steps.state();
        const PresetReadResult read = readFirstGenerationPreset(path, _layout, [&st](const QString &keyString) {
            return keyStringToCodes(keyString, st.keyList, st.keyCodeExt).has_value();
        });
        if (!read.ok()) {
            steps.refuse(*read.refusal, refusalFormOf(_layout.family));
            co_return PresetLoadEnd::Stopped;
        }
        if (!co_await SerialWritePrepare(0, st.address))
            co_return PresetLoadEnd::WriteError;
        for (const PresetKeyRow &row : read.preset.keys) {
            if (!co_await steps.writeKey(row.name, row.keyString))
                co_return PresetLoadEnd::Stopped;
        }
        // A saved value that no choice stores (a rotation never read) leaves the device's own.
        QList<std::pair<QString, int>> writes;
        for (const PresetParamValue &value : read.preset.writes) {
            if (const std::optional<int> choice = steps.choiceStoring(value.name, value.value))
                writes.append({value.name, *choice});
        }
        // One write after another, in order, each starting the pacing after the previous one started,
        // or as soon as that one has ended when it took longer; the first failure ends the load.
        for (qsizetype i = 0; i < writes.size(); ++i) {
            std::optional<QCoro::Task<>> pacing;
            if (i + 1 < writes.size())
                pacing.emplace(linkDelay(presetWritePacingMs));
            if (!co_await steps.writeParameter(writes.at(i).first, writes.at(i).second))
                co_return PresetLoadEnd::Stopped;
            if (pacing)
                co_await std::move(*pacing);
        }
        co_return PresetLoadEnd::Loaded;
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
