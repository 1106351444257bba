/*
 * Reads and writes the per-port channel files. encodeChannelFile builds the bytes by hand in the
 * fixed key order and escapes names through appendJsonText. decodeChannelFile parses with
 * QJsonDocument, checks each field and stops at the first bad row. readChannelFile joins a bounded
 * read to the decoder and tells a missing file from a bad one. The last two functions turn a
 * channel into the device's command.
 */
#include "core/channelFile.h"

#include "common/func/boundedFileRead.h"
#include "common/func/webAccess.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace {

// Appends a JSON text literal, quotes included, escaped as the JSON writer escapes it. The writer
// copies printable ASCII other than the quote and the backslash as it is, and nearly every process
// name is that: it is copied here without the writer, whose round trip costs more than the rest of a
// row (and a file of thousands of rows is written anew on every edit).
void appendJsonText(QByteArray &out, const QString &text)
{
    // Control characters, non-ASCII characters, the quote and the backslash all need escaping; an
    // empty name counts as plain and gives "".
    const bool plain = std::all_of(text.cbegin(), text.cend(), [](QChar c) {
        return c.unicode() >= 0x20 && c.unicode() < 0x7f && c != u'"' && c != u'\\';
    });
    if (!plain) {
        // A one-element array is the smallest document that holds a lone text: the name a"b comes
        // out as ["a\"b"], and the slice keeps "a\"b".
        const QByteArray wrapped = QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact);
        out.append(QByteArrayView(wrapped).sliced(1, wrapped.size() - 2));  // without the array's brackets
        return;
    }
    out += '"';
    // Every character here is below 0x7f, so its code is its single UTF-8 byte.
    for (const QChar c : text)
        out += char(c.unicode());
    out += '"';
}

std::optional<int> wholeNumber(const QJsonValue &value)
{
    if (!value.isDouble())
        return std::nullopt;
    const double number = value.toDouble();
    // A value of 3.0 gives 3, while 3.5 and 1e10 give nothing.
    if (std::floor(number) != number || number < std::numeric_limits<int>::min()
        || number > std::numeric_limits<int>::max())
        return std::nullopt;
    return int(number);
}

std::optional<ChannelRow> decodeRow(const QJsonValue &value, int index, QString *error)
{
    // Rows count from 0 in the error text.
    const QString where = QStringLiteral("row ") + QString::number(index);
    if (!value.isObject()) {
        *error = where + QStringLiteral(" is not an object");
        return std::nullopt;
    }
    const QJsonObject row = value.toObject();
    const QJsonValue process = row.value(QLatin1String("process"));
    if (!process.isString()) {
        *error = where + QStringLiteral(": \"process\" is not a text");
        return std::nullopt;
    }
    // An absent or non-numeric channel fails here too; extra keys in a row are ignored.
    const std::optional<int> channel = wholeNumber(row.value(QLatin1String("channel")));
    if (!channel) {
        *error = where + QStringLiteral(": \"channel\" is not a whole number");
        return std::nullopt;
    }
    return ChannelRow{process.toString(), *channel};
}

}  // namespace

// Native separators become '/' before user/channel is joined on.
QString channelFolder() { return QDir(QDir::fromNativeSeparators(getCurrentFolder())).filePath(QStringLiteral("user/channel")); }

QString channelFileName(const QString &portName)
{
    QString name = portName;
    name.replace(QLatin1Char('/'), QLatin1Char('_'));
    return name + QStringLiteral(".dat");
}

QString channelFilePath(const QString &portName) { return QDir(channelFolder()).filePath(channelFileName(portName)); }

QByteArray encodeChannelFile(const ChannelFile &file)
{
    QByteArray out = "{\"enabled\":";
    out += file.enabled ? "true" : "false";
    out += ",\"processes\":[";
    for (qsizetype i = 0; i < file.processes.size(); ++i) {
        const ChannelRow &row = file.processes[i];
        if (i > 0)
            out += ',';
        out += "{\"process\":";
        appendJsonText(out, row.process);
        out += ",\"channel\":";
        // Sixteen bytes hold any int, which takes at most 11 characters with its sign.
        char digits[16];
        out.append(digits, std::to_chars(digits, digits + sizeof digits, row.channel).ptr - digits);
        out += '}';
    }
    // An enabled file with one Default NC row gives
    // {"enabled":true,"processes":[{"process":"Default","channel":255}]}.
    out += "]}";
    return out;
}

std::optional<ChannelFile> decodeChannelFile(const QByteArray &bytes, QString *error)
{
    QJsonParseError parse;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &parse);
    if (parse.error != QJsonParseError::NoError) {
        *error = parse.errorString() + QStringLiteral(" at offset ") + QString::number(parse.offset);
        return std::nullopt;
    }
    if (!document.isObject()) {
        *error = QStringLiteral("not a JSON object");
        return std::nullopt;
    }
    const QJsonObject object = document.object();
    ChannelFile file;
    const QJsonValue enabled = object.value(QLatin1String("enabled"));
    if (enabled.isBool()) {
        file.enabled = enabled.toBool();
    } else if (!enabled.isNull() && !enabled.isUndefined()) {
        *error = QStringLiteral("\"enabled\" is not true or false");
        return std::nullopt;
    }
    // A missing "processes" key fails here as not being a list.
    const QJsonValue processes = object.value(QLatin1String("processes"));
    if (!processes.isArray()) {
        *error = QStringLiteral("\"processes\" is not a list");
        return std::nullopt;
    }
    const QJsonArray rows = processes.toArray();
    for (qsizetype i = 0; i < rows.size(); ++i) {
        const std::optional<ChannelRow> row = decodeRow(rows[i], int(i), error);
        // One bad row rejects the whole file; error already holds its reason.
        if (!row)
            return std::nullopt;
        file.processes.append(*row);
    }
    return file;
}

ChannelFileRead readChannelFile(const QString &path)
{
    ChannelFileRead result;
    // A missing file is not an error: exists stays false and error stays empty.
    if (!QFileInfo::exists(path))
        return result;
    result.exists = true;
    // The foreground watcher reads every port's file on the user-interface thread: a device, a FIFO or
    // a huge file in its place must not hold it.
    const FileReadResult read = readFileBounded(path, largestChannelFile);
    if (!read.ok()) {
        result.error = read.error;
        return result;
    }
    // The file exists from here on, so a decoding fault leaves file empty with its reason in
    // error.
    result.file = decodeChannelFile(read.data, &result.error);
    return result;
}

// The NC value 255 and the value 100 are both refused.
bool isSendableChannel(int channel) { return channel >= 1 && channel <= 99; }

QString channelChangeCommand(int channel)
{
    // rightJustified pads but never cuts: 3 gives chlchg03; and 42 gives chlchg42;.
    return QStringLiteral("chlchg") + QString::number(channel).rightJustified(2, QLatin1Char('0')) + QLatin1Char(';');
}
