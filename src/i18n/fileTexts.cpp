/*
 * Builds the English and Japanese tables of file messages once, on the first call of fileTexts,
 * and hands out the one for the locale asked for. fillIn walks a template left to right, copying
 * text and swapping each "{name}" found in its list for the value. The error helpers put errorHead
 * before a head sentence whose {reason} is filled with the sentence for a FileFault.
 * shownFileValue shortens a value taken from a file before a message quotes it.
 */
#include "i18n/fileTexts.h"

#include "i18n/localeSettings.h"

#include <algorithm>

namespace {

// Names in braces stay in the text until fillIn replaces them; the Japanese table uses the same
// names, so one list of values from a caller fits both languages.
FileTexts englishFileTexts()
{
    FileTexts t;
    t.errorHead = QStringLiteral(u"Error:");
    t.saveFailed = QStringLiteral(u"The file could not be saved. {reason}");
    t.deleteFailed = QStringLiteral(u"The file could not be deleted. {reason}");
    t.readFailed = QStringLiteral(u"The preset file could not be read. {reason}");
    t.noSpace = QStringLiteral(u"The disk is full.");
    t.noPermission = QStringLiteral(u"Permission was denied.");
    t.nameTooLong = QStringLiteral(u"Its name is too long.");
    t.notFound = QStringLiteral(u"It does not exist.");
    t.notRegularFile = QStringLiteral(u"Something other than a file (a folder, say) stands at its name.");
    t.tooLarge = QStringLiteral(u"It is larger than {size} KiB.");
    t.otherFault = QStringLiteral(u"The system refused it.");
    t.nameDot = QStringLiteral(u"Error:\".\" and \"..\" name folders, not files.");
    t.nameSeparator = QStringLiteral(u"Error:A file name cannot hold / or \\.");
    t.nameControl = QStringLiteral(u"Error:A file name cannot hold control characters.");
    t.nameReservedChar = QStringLiteral(u"Error:A file name cannot hold < > : \" | ? *.");
    t.nameTrailing = QStringLiteral(u"Error:A file name cannot end with a dot or a space.");
    t.nameReserved = QStringLiteral(u"Error:\"{name}\" is a device name on Windows and cannot name a file.");
    t.replaceQuestion = QStringLiteral(u"\"{name}\" already exists. Do you want to replace it?");
    t.presetNotUtf8 = QStringLiteral(u"Line {line} of the preset file is not UTF-8 text.");
    t.presetMissingKeyRow = QStringLiteral(u"The preset file ends at line {line}, before the row of key {key}.");
    t.presetBadKeyRow = QStringLiteral(u"Line {line} of the preset file is no key row \"{key} :_ key\".");
    t.presetUnknownKey =
        QStringLiteral(u"Line {line} of the preset file: key {key} holds \"{found}\", which the keyboard layout {layout} does not have.");
    t.presetUnexpectedRow = QStringLiteral(u"Line {line} of the preset file should be the row of {name}.");
    t.presetExtraRow = QStringLiteral(u"Line {line} of the preset file comes after the last setting.");
    t.presetBadValue = QStringLiteral(u"Line {line} of the preset file: the value of {name}, \"{found}\", is not a number.");
    t.presetLineCount = QStringLiteral(u"The preset file has {found} lines; a preset has {expected}.");
    t.presetNotNumber = QStringLiteral(u"Line {line} of the preset file is not a number: \"{found}\".");
    t.presetOutOfRange =
        QStringLiteral(u"Line {line} of the preset file: the value of {name}, {found}, is not one it takes ({values}).");
    t.presetNoKeyCode = QStringLiteral(u"Line {line} of the preset file: key {key} holds {found}, which is no key code.");
    t.presetUnnamedKeyCode = QStringLiteral(
        u"Line {line} of the preset file: key {key} holds {found}, a code that no key of the keyboard layout {layout} has.");
    t.presetUnnamedModifier = QStringLiteral(
        u"Line {line} of the preset file: a modifier of key {key} is {found}, a code that no key of the keyboard layout "
        u"{layout} has.");
    t.presetBadFnFlag = QStringLiteral(
        u"Line {line} of the preset file: the Fn flag of key {key} is {found}; it is 1 for a function key, or 255 or 0 for none.");
    t.presetUnusedLine =
        QStringLiteral(u"Line {line} of the preset file holds {found} where no setting or key stands; it should be 255.");
    t.presetBadModifier = QStringLiteral(
        u"Line {line} of the preset file: a modifier of key {key} is {found}; it is a key code, or 255 or 0 for none.");
    t.presetEmpty = QStringLiteral(u"The preset file is empty.");
    t.presetNotSaved =
        QStringLiteral(u"The preset was not saved: the device holds {found} for {name}, which is not a value it takes ({values}).");
    t.valueRange = QStringLiteral(u"{lowest} to {highest}");
    t.valueOr = QStringLiteral(u" or ");
    return t;
}

// Japanese joins value lists with "、" and writes ranges with "～", where English uses " or " and "
// to "; valueOr and valueRange carry that choice, so callers build the lists without knowing the
// language.
FileTexts japaneseFileTexts()
{
    FileTexts t;
    t.errorHead = QStringLiteral(u"エラー:");
    t.saveFailed = QStringLiteral(u"ファイルを保存できませんでした。{reason}");
    t.deleteFailed = QStringLiteral(u"ファイルを削除できませんでした。{reason}");
    t.readFailed = QStringLiteral(u"プリセットファイルを読み込めませんでした。{reason}");
    t.noSpace = QStringLiteral(u"ディスクの空き容量がありません。");
    t.noPermission = QStringLiteral(u"アクセス権限がありません。");
    t.nameTooLong = QStringLiteral(u"ファイル名が長すぎます。");
    t.notFound = QStringLiteral(u"ファイルが見つかりません。");
    t.notRegularFile = QStringLiteral(u"その名前でファイル以外のもの(フォルダなど)があります。");
    t.tooLarge = QStringLiteral(u"{size} KiB を超えています。");
    t.otherFault = QStringLiteral(u"システムに拒否されました。");
    t.nameDot = QStringLiteral(u"エラー:「.」と「..」はフォルダを表すため、ファイル名に使えません。");
    t.nameSeparator = QStringLiteral(u"エラー:ファイル名に / や \\ は使えません。");
    t.nameControl = QStringLiteral(u"エラー:ファイル名に制御文字は使えません。");
    t.nameReservedChar = QStringLiteral(u"エラー:ファイル名に < > : \" | ? * は使えません。");
    t.nameTrailing = QStringLiteral(u"エラー:ファイル名の最後にドットや空白は使えません。");
    t.nameReserved = QStringLiteral(u"エラー:「{name}」はWindowsのデバイス名のため、ファイル名に使えません。");
    t.replaceQuestion = QStringLiteral(u"「{name}」は既にあります。置き換えますか?");
    t.presetNotUtf8 = QStringLiteral(u"プリセットファイルの{line}行目がUTF-8のテキストではありません。");
    t.presetMissingKeyRow = QStringLiteral(u"プリセットファイルが{line}行目で終わり、キー {key} の行がありません。");
    t.presetBadKeyRow = QStringLiteral(u"プリセットファイルの{line}行目がキーの行「{key} :_ キー」ではありません。");
    t.presetUnknownKey =
        QStringLiteral(u"プリセットファイルの{line}行目: キー {key} の「{found}」はキーボードレイアウト {layout} にありません。");
    t.presetUnexpectedRow = QStringLiteral(u"プリセットファイルの{line}行目は {name} の行である必要があります。");
    t.presetExtraRow = QStringLiteral(u"プリセットファイルの{line}行目は最後の設定の後にあります。");
    t.presetBadValue = QStringLiteral(u"プリセットファイルの{line}行目: {name} の値「{found}」が数値ではありません。");
    t.presetLineCount = QStringLiteral(u"プリセットファイルは{found}行です。プリセットは{expected}行です。");
    t.presetNotNumber = QStringLiteral(u"プリセットファイルの{line}行目「{found}」が数値ではありません。");
    t.presetOutOfRange = QStringLiteral(u"プリセットファイルの{line}行目: {name} の値 {found} は取れない値です({values})。");
    t.presetNoKeyCode = QStringLiteral(u"プリセットファイルの{line}行目: キー {key} の値 {found} はキーコードではありません。");
    t.presetUnnamedKeyCode = QStringLiteral(
        u"プリセットファイルの{line}行目: キー {key} の値 {found} は、キーボードレイアウト {layout} のどのキーにもないコードです。");
    t.presetUnnamedModifier = QStringLiteral(
        u"プリセットファイルの{line}行目: キー {key} の修飾キー {found} は、キーボードレイアウト {layout} のどのキーにもない"
        u"コードです。");
    t.presetBadFnFlag = QStringLiteral(
        u"プリセットファイルの{line}行目: キー {key} のFnフラグが {found} です。ファンクションキーは 1、それ以外は 255 か 0 である必要があります。");
    t.presetUnusedLine =
        QStringLiteral(u"プリセットファイルの{line}行目は設定やキーのない位置ですが、{found} になっています。255 である必要があります。");
    t.presetBadModifier = QStringLiteral(
        u"プリセットファイルの{line}行目: キー {key} の修飾キーが {found} です。キーコードか、なしを表す 255 か 0 である必要があります。");
    t.presetEmpty = QStringLiteral(u"プリセットファイルが空です。");
    t.presetNotSaved = QStringLiteral(u"プリセットを保存できませんでした。デバイスの {name} の値 {found} は取れない値です({values})。");
    t.valueRange = QStringLiteral(u"{lowest}～{highest}");
    t.valueOr = QStringLiteral(u"、");
    return t;
}

// Puts the cause sentence into the head's {reason} and prefixes errorHead; for example,
// deleteFailed with NoPermission in English gives "Error:The file could not be deleted. Permission
// was denied."
QString failureText(const QString &head, FileFault fault, const FileTexts &t)
{
    return t.errorHead + fillIn(head, {{"reason", fileFaultText(fault, t)}});
}

}  // namespace

// Both tables are made once, on the first call, and kept for the rest of the run, so the reference
// returned stays valid after the language changes.
const FileTexts &fileTexts(AppLocale locale)
{
    static const TextsPerLocale<FileTexts> texts(englishFileTexts(), japaneseFileTexts());
    return texts.in(locale);
}

const FileTexts &fileTexts() { return fileTexts(LocaleSettings::instance().currentLocale()); }

// Scans for a "{" and the next "}" after it: the text before the brace is copied, the name between
// them is looked up in the list, and the scan resumes after the "}". Values are appended to the
// output and never scanned again, so braces inside a value stay as they are.
QString fillIn(const QString &text, std::initializer_list<std::pair<const char *, QString>> values)
{
    QString out;
    qsizetype at = 0;
    while (at < text.size()) {
        const qsizetype open = text.indexOf(QLatin1Char('{'), at);
        const qsizetype close = open < 0 ? -1 : text.indexOf(QLatin1Char('}'), open);
        // There is no further "{", or there is a "{" with no "}" after it: the rest of the
        // template is copied as it is and the walk ends.
        if (close < 0) {
            out += text.mid(at);
            break;
        }
        out += text.mid(at, open - at);
        const QStringView name = QStringView(text).mid(open + 1, close - open - 1);
        const auto *value = std::find_if(values.begin(), values.end(),
                                         [&](const auto &v) { return name == QLatin1String(v.first); });
        // A name that is not in the list keeps its braces in the output, so an unfilled
        // placeholder shows instead of vanishing.
        out += value != values.end() ? value->second : text.mid(open, close - open + 1);
        at = close + 1;
    }
    return out;
}

QString shownFileValue(const QString &value)
{
    // Values of up to 40 characters pass unchanged; a 41-character value becomes its first 39
    // characters plus "…" (U+2026), 40 characters in all.
    constexpr qsizetype longest = 40;
    return value.size() <= longest ? value : value.left(longest - 1) + QChar(0x2026);
}

QString fileFaultText(FileFault fault, const FileTexts &t)
{
    switch (fault) {
    case FileFault::NoSpace:
        return t.noSpace;
    case FileFault::NoPermission:
        return t.noPermission;
    case FileFault::NameTooLong:
        return t.nameTooLong;
    case FileFault::NotFound:
        return t.notFound;
    case FileFault::NotRegularFile:
        return t.notRegularFile;
    case FileFault::TooLarge:
    // TooLarge has no plain sentence here because its text needs the size limit; like None and
    // Other it falls through to otherFault, and only fileReadFaultText gives it its own sentence.
    case FileFault::None:
    case FileFault::Other:
        break;
    }
    return t.otherFault;
}

QString fileReadFaultText(FileFault fault, qint64 sizeLimit, const FileTexts &t)
{
    // The limit is shown in whole KiB by integer division: 65536 bytes gives "64", and 1500 gives
    // "1".
    if (fault == FileFault::TooLarge)
        return fillIn(t.tooLarge, {{"size", QString::number(sizeLimit / 1024)}});
    return fileFaultText(fault, t);
}

// Both helpers pass their head sentence to failureText, so the FileTexts given decides the
// language of the head and the cause alike.
QString fileSaveErrorText(FileFault fault, const FileTexts &t) { return failureText(t.saveFailed, fault, t); }
QString fileDeleteErrorText(FileFault fault, const FileTexts &t) { return failureText(t.deleteFailed, fault, t); }
