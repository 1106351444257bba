#pragma once

#include "common/func/fileFault.h"
#include "i18n/appLocale.h"

#include <QString>

#include <initializer_list>
#include <utility>

// The program's own messages about files, in English and Japanese: why a file could not be saved,
// deleted or read, why a typed name is refused, and why a preset file is refused. A message names
// its cause, so the user can act on it (free space, pick another folder or name, mend the line).
//
// Texts that take values hold them as "{name}"; fillIn puts the values in, in one pass, so a value
// that itself holds braces stays as it is.
struct FileTexts {
    QString errorHead;      // "Error:"
    QString saveFailed;     // "{reason}" after the head line of a failed save
    QString deleteFailed;
    QString readFailed;
    // Causes, as a sentence each.
    QString noSpace;
    QString noPermission;
    QString nameTooLong;
    QString notFound;
    QString notRegularFile;
    QString tooLarge;       // {size} in KiB
    QString otherFault;
    // Typed names: what the rule refuses.
    QString nameDot;
    QString nameSeparator;
    QString nameControl;
    QString nameReservedChar;
    QString nameTrailing;
    QString nameReserved;   // {name}
    // Save as under the name of a file that is there.
    QString replaceQuestion;  // {name}
    // A refused preset file, each with the line it stopped at.
    QString presetNotUtf8;            // {line}
    QString presetMissingKeyRow;      // {line} {key}
    QString presetBadKeyRow;          // {line} {key}
    QString presetUnknownKey;         // {line} {key} {found} {layout}
    QString presetUnexpectedRow;      // {line} {name}
    QString presetExtraRow;           // {line}
    QString presetBadValue;           // {line} {name} {found}
    QString presetLineCount;          // {found} {expected}
    QString presetNotNumber;          // {line} {found}
    QString presetOutOfRange;         // {line} {name} {found} {values}
    QString presetNoKeyCode;          // {line} {key} {found}
    QString presetUnnamedKeyCode;     // {line} {key} {found} {layout}
    QString presetUnnamedModifier;    // {line} {key} {found} {layout}
    QString presetBadFnFlag;          // {line} {key} {found}
    QString presetUnusedLine;         // {line} {found}
    QString presetBadModifier;        // {line} {key} {found}
    QString presetEmpty;
    // A preset not saved, as its file would be refused.
    QString presetNotSaved;           // {name} {found} {values}
    // The values a setting takes: a range, or its few values joined.
    QString valueRange;               // {lowest} {highest}
    QString valueOr;
};

const FileTexts &fileTexts(AppLocale locale);
// The texts of the language in use.
const FileTexts &fileTexts();

// The text with each "{name}" of the list replaced by its value.
QString fillIn(const QString &text, std::initializer_list<std::pair<const char *, QString>> values);

// A key string or value from a file as a message names it: a long one is cut, with "…" at its end,
// so that a line of any length leaves the message a few lines long.
QString shownFileValue(const QString &value);

// The sentence for a cause.
QString fileFaultText(FileFault fault, const FileTexts &t);
// The sentence for why a file could not be read; a file larger than `sizeLimit` bytes says the limit.
QString fileReadFaultText(FileFault fault, qint64 sizeLimit, const FileTexts &t);

// "Error:The file could not be saved. The disk is full." and its kin, for the status lines.
QString fileSaveErrorText(FileFault fault, const FileTexts &t = fileTexts());
QString fileDeleteErrorText(FileFault fault, const FileTexts &t = fileTexts());
