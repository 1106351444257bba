#include "common/func/utf8Text.h"

#include <QStringDecoder>

namespace {

const QByteArray byteOrderMark("\xEF\xBB\xBF");

}  // namespace

// The line ends are ASCII bytes, which no multi-byte sequence holds.
std::optional<int> lineNotUtf8(QByteArrayView bytes)
{
    int line = 1;
    while (true) {
        qsizetype end = 0;
        while (end < bytes.size() && bytes[end] != '\n' && bytes[end] != '\r')
            ++end;
        QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        const QString decoded = decoder.decode(bytes.first(end));
        if (decoder.hasError())
            return line;
        if (end == bytes.size())
            return std::nullopt;
        end += bytes[end] == '\r' && end + 1 < bytes.size() && bytes[end + 1] == '\n' ? 2 : 1;
        bytes = bytes.sliced(end);
        ++line;
    }
}

std::optional<QString> strictUtf8Text(QByteArray bytes)
{
    if (bytes.startsWith(byteOrderMark))
        bytes.remove(0, byteOrderMark.size());
    // A second mark is text of the first line, which then names no device.
    QStringDecoder decoder(QStringDecoder::Utf8,
                           QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    QString text = decoder.decode(bytes);
    if (decoder.hasError())
        return std::nullopt;
    return text;
}
