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
        // The file's key names become codes under the device's layout: with none known, none can.
        if (!st.layout.known) {
            steps.refuse(presetRefusalAt(PresetFault::LayoutUnknown, 0), refusalFormOf(_layout.family));
            co_return PresetLoadOutcome::refused();
        }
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
        if (!co_await writeKeys(steps, preset, stop) || !co_await writeSettings(steps, preset, writes, stop))
            co_return PresetLoadOutcome::stopped(stop);
        co_return PresetLoadOutcome::loaded(preset.leftOut);
    }

    const FirstGenerationPresetLayout *textLayout() const override { return &_layout; }

private:
    // The keys one after another; false, with where it stopped, at the first that was not written
    // (every write of that key was sent all the same).
    static QCoro::Task<bool> writeKeys(PresetLoadSteps &steps, const FirstGenerationPreset &preset, PresetStop &stop)
    {
        for (const PresetKeyRow &row : preset.keys) {
            const int line = 2 + stop.keysWritten;  // key rows follow line 1 in key-list order
            if (!co_await steps.writeKey(row.name, row.keyString)) {
                stop.at = PresetStop::At::Key;
                stop.line = line;
                stop.name = row.name;
                co_return false;
            }
            ++stop.keysWritten;
        }
        co_return true;
    }

    // One write after another, in order, each starting the pacing after the previous one started,
    // or as soon as that one has ended when it took longer; false, with where it stopped, at the
    // first that failed.
    QCoro::Task<bool> writeSettings(PresetLoadSteps &steps, const FirstGenerationPreset &preset,
                                    const QList<std::pair<QString, int>> &writes, PresetStop &stop) const
    {
        for (qsizetype i = 0; i < writes.size(); ++i) {
            std::optional<QCoro::Task<>> pacing;
            if (i + 1 < writes.size())
                pacing.emplace(linkDelay(presetWritePacingMs));
            const QString &name = writes.at(i).first;
            if (!co_await steps.writeParameter(name, writes.at(i).second)) {
                stop.at = PresetStop::At::Setting;
                stop.line = presetParamLine(_layout, preset, name);
                stop.name = name;
                if (const PresetParamRow *row = presetRowNamed(_layout.paramRows, name))
                    stop.caption = row->caption;
                co_return false;
            }
            ++stop.settingsWritten;
            if (pacing)
                co_await std::move(*pacing);
        }
        co_return true;
    }

    FirstGenerationPresetLayout _layout;
};

}  // namespace

std::shared_ptr<const PresetFormat> presetTextFormat(FirstGenerationPresetLayout layout)
{
    return std::make_shared<PresetTextFormat>(std::move(layout));
}
