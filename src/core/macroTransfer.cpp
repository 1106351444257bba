// The transfer of the macro to a slot of the device, and the slot file saved after it.

#include "core/macroChecks.h"
#include "core/macroEditorSession.h"
#include "core/macroEncoder.h"
#include "core/macroFile.h"
#include "core/macroFolder.h"
#include "common/func/appLogger.h"
#include "common/func/serialLink.h"
#include "i18n/layoutTexts.h"
#include "i18n/localeSettings.h"

namespace {

constexpr int headerWrites = 2;

// The overlay for as long as the writes run; the page, if it is still there, is redrawn either way.
class LoadingScope {
public:
    explicit LoadingScope(MacroSessionPtr s) : _s(std::move(s))
    {
        _s->state.loading = true;
        _s->redraw();
    }
    ~LoadingScope()
    {
        _s->state.loading = false;
        _s->redraw();
    }
    LoadingScope(const LoadingScope &) = delete;
    LoadingScope &operator=(const LoadingScope &) = delete;

private:
    MacroSessionPtr _s;
};

// Every command in order; false at the first that was not written (the header's two through the
// checked write and its retries). Nothing after a failed write is sent.
QCoro::Task<bool> writeAll(QString address, QStringList commands)
{
    for (int i = 0; i < commands.size(); ++i) {
        const QString command = commands[i];
        bool written = false;
        if (i < headerWrites)
            written = co_await SerialWriteCheck(0, address, command);
        else
            written = co_await SerialWrite(address, command);
        if (!written)
            co_return false;
    }
    co_return true;
}

// The key names the steps' codes are worked out under: the layout the device on the port holds. Where
// the screen knows none, nothing, and the refusal is shown and logged.
std::optional<QStringList> keyNamesOfDevice(MacroEditorSession &s, int slot)
{
    if (!s.deviceKeyNames)
        return s.state.keyList;
    const DeviceKeyNames now = s.deviceKeyNames();
    if (now.unknown == DeviceKeyNames::Unknown::No)
        return now.names;
    const auto reason = [&now](AppLocale locale) {
        const LayoutTexts &t = layoutTexts(locale);
        return now.unknown == DeviceKeyNames::Unknown::AnotherDevice ? t.anotherDevice : t.macroNotSent;
    };
    AppLogger::log(QStringLiteral("Macro not written to slot ") + QString::number(slot) + QStringLiteral(": ")
                   + reason(AppLocale::en));
    s.textUpdate(reason(LocaleSettings::instance().currentLocale()));
    return std::nullopt;
}

QString describeStep(const QStringList &steps, int index)
{
    return QString::number(index + 1) + QStringLiteral(" (") + steps.value(index) + QLatin1Char(')');
}

}  // namespace

QCoro::Task<> transferMacro(MacroSessionPtr s, QString slotLabel)
{
    const MacroEditorState &st = s->state;
    const std::optional<int> slot = decimalValue(slotLabel);
    if (!st.profile || !slot)
        co_return;
    const MacroDocument macro = s->document();
    if (const std::optional<MacroRefusal> refused = checkMacro(macro, st.avrdude())) {
        s->textUpdate(refused->text, refused->seconds);
        co_return;
    }
    const std::optional<QStringList> keyNames = keyNamesOfDevice(*s, *slot);
    if (!keyNames)
        co_return;
    // Everything that will be sent and saved is settled before the first write.
    const MacroEncoding encoding = encodeMacro(macro, *slot, *st.profile, *keyNames);
    if (encoding.refused()) {
        s->textUpdate(encoding.refusedStep >= 0 ? texts().macro.errStepEncode(describeStep(macro.steps, encoding.refusedStep))
                                                : texts().main2.writeError);
        co_return;
    }
    const QByteArray fileText = macroFileText(st.deviceName, macro);
    const QString folder = st.macroFolder;
    const QString fileName = slotFileName(*slot);

    bool written = false;
    {
        LoadingScope loading(s);
        const QString address = st.address;
        const QStringList commands = encoding.commands;
        written = co_await writeAll(address, commands);
        if (written && writeMacroFile(folder, fileName, fileText) != FileFault::None) {
            // The device holds the macro; only its file is missing, which the log tells.
            AppLogger::log(QStringLiteral("Macro file not written: ") + fileName);
        }
        if (written && s->shown())
            listMacroFolder(*s);
    }
    s->textUpdate(written ? texts().macro.written : texts().main2.writeError);
}
