#pragma once

#include "device/device_profile.h"

#include <QString>
#include <QStringList>

#include <optional>

// A macro as the editor composes it: a mode, a repeat count and a list of step texts. A step text is
// the step type, " => " and the argument ("Press Key => a", "Wait msec => 100", "Macro => Macro.3").

inline constexpr QStringView stepSeparator = u" => ";

struct MacroStep {
    QString type;
    QString argument;
    bool operator==(const MacroStep &) const = default;
};

// The type is the text before the first " => ", the argument everything after it; nothing when the
// text has no separator (such a step has no type).
std::optional<MacroStep> splitStep(const QString &stepText);
QString stepText(const QString &type, const QString &argument);
// The type of a step text, "" when it has none.
QString stepType(const QString &stepText);
// Whether the index names an entry of the list (a step, a file).
bool validIndex(const QStringList &list, int index);

enum MacroMode { momentary = 0, alternate = 1, dualTrigger = 2, tapHold = 3, doubleTap = 4 };

struct MacroDocument {
    int mode = alternate;
    int iterations = 1;      // 0 repeats for ever; the transfer checks the range
    int releaseWait = 50;    // ms a Write Key step holds its key; only the "avrdude" models use it
    QStringList steps;
};

bool isAvrdude(const DeviceProfile &profile);
// The modes the model offers, by position: two on the "avrdude" models, five elsewhere.
const QStringList &modeNamesFor(const DeviceProfile &profile);
// The step types offered in a mode: the profile's macro commands in modes 0 and 1, the two Write
// steps of the mode otherwise; empty for a mode that does not exist.
QStringList commandListFor(const DeviceProfile &profile, int mode);
// Every type that pairs a key string with a trigger (modes 2 to 4).
bool isWriteStepType(const QString &type);

// The list edits of the editor. `selected` is the selected step (-1, or any index outside the list,
// for none).
// A new step goes below the selected one (addPosition 0) or above it (1), or at the end when none
// is selected. Gives the index it went to.
int insertStep(QStringList &steps, int selected, int addPosition, const QString &step);
// Removes the selected step; gives the selection afterwards: -1 when the list is empty, one up when
// the last step went, else unchanged. Nothing is removed (and the selection is kept) for none.
int removeStep(QStringList &steps, int selected);
// A drag from row `from` dropped before row `dropAt` (0..size): the step lands at dropAt - 1 when it
// moved down, at dropAt when it moved up. False when either index is outside the list.
bool moveStep(QStringList &steps, int from, int dropAt);

// Making steps from the answers of the key picker and the number dialogs.
namespace StepTypes {
inline const QString pressKey = QStringLiteral("Press Key");
inline const QString releaseKey = QStringLiteral("Release Key");
inline const QString writeKey = QStringLiteral("Write Key");
inline const QString waitMsec = QStringLiteral("Wait msec");
inline const QString waitSec = QStringLiteral("Wait sec");
inline const QString macro = QStringLiteral("Macro");
}  // namespace StepTypes

bool isKeyStepType(const QString &type);   // "Press Key", "Release Key", "Write Key"
bool isWaitStepType(const QString &type);  // "Wait msec", "Wait sec"

// The step a key step type makes of the key picker's answer: a key of the macro panel ("Macro.3")
// becomes a call of that macro; of a key string only the key after the last " + " is kept. Nothing
// for an empty answer.
std::optional<QString> keyStepFromAnswer(const QString &type, const QString &answer);

// The longest wait the dialogs take: its cell value, wait / 255, still fits in a cell.
constexpr int longestWait = 65279;
// A wait typed in a dialog: a decimal integer from 1 to longestWait, else nothing.
std::optional<int> waitFromAnswer(const QString &answer);
// A macro number typed in a dialog: a decimal integer from 1 to slotCount, else nothing.
std::optional<int> macroNumberFromAnswer(const QString &answer, int slotCount);
// "Macro.N" -> N; nothing for any other text.
std::optional<int> macroCallNumber(const QString &argument);
// A decimal integer: ASCII digits after an optional sign, blanks around them ignored; nothing for
// anything else (a character after the digits, a NUL among them included).
std::optional<int> decimalValue(const QString &text);
