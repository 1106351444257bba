#include "common/func/bodyDecoding.h"

#include <QByteArrayList>

#include <zlib.h>

#include <algorithm>
#include <utility>

namespace {

// How much decoded output one inflate call may write at most: a few compressed bytes can stand for
// very many, so the body grows by steps and is checked against its cap after each.
constexpr qsizetype inflateStep = 64 * 1024;

// The two bytes that begin a zlib-wrapped stream: deflate with a window of at most 32 KiB, and a
// header check that makes them a multiple of 31.
bool isZlibHeader(const QByteArray &head)
{
    const auto first = static_cast<unsigned char>(head[0]);
    const auto second = static_cast<unsigned char>(head[1]);
    return (first & 0x0f) == Z_DEFLATED && (first >> 4) <= 7 && (first * 256 + second) % 31 == 0;
}

}  // namespace

struct BodyDecoder::Inflater {
    enum class Form { Gzip, Deflate } form;
    z_stream stream{};
    bool started = false;  // once the first bytes told which wrapper the stream has
    bool ended = false;    // the last stream ended, and nothing has come after it yet
    QByteArray head;       // the first bytes, held until there are enough to tell

    explicit Inflater(Form f) : form(f) {}
    Inflater(const Inflater &) = delete;
    Inflater &operator=(const Inflater &) = delete;
    ~Inflater()
    {
        if (started)
            inflateEnd(&stream);
    }

    QString name() const { return form == Form::Gzip ? QStringLiteral("gzip") : QStringLiteral("deflate"); }

    // Servers label a zlib-wrapped stream "deflate" as the standard says, and sometimes send the raw
    // form under that name; either is taken, as is a zlib stream under "gzip".
    bool start()
    {
        int windowBits = 16 + MAX_WBITS;
        if (isZlibHeader(head))
            windowBits = MAX_WBITS;
        else if (form == Form::Deflate)
            windowBits = -MAX_WBITS;
        started = inflateInit2(&stream, windowBits) == Z_OK;
        return started;
    }
};

BodyDecoder::BodyDecoder(const QByteArray &contentEncoding)
{
    QByteArrayList codings;
    for (const QByteArray &part : contentEncoding.toLower().split(',')) {
        const QByteArray coding = part.trimmed();
        if (!coding.isEmpty() && coding != "identity")
            codings.append(coding);
    }
    if (codings.isEmpty())
        return;
    _plain = false;
    if (codings.size() == 1 && (codings[0] == "gzip" || codings[0] == "x-gzip"))
        _inflater = std::make_unique<Inflater>(Inflater::Form::Gzip);
    else if (codings.size() == 1 && codings[0] == "deflate")
        _inflater = std::make_unique<Inflater>(Inflater::Form::Deflate);
    else
        fail(QStringLiteral("unknown content encoding ") + QString::fromLatin1(contentEncoding.trimmed()));
}

BodyDecoder::BodyDecoder(BodyDecoder &&) noexcept = default;
BodyDecoder &BodyDecoder::operator=(BodyDecoder &&) noexcept = default;
BodyDecoder::~BodyDecoder() = default;

QByteArray BodyDecoder::acceptedEncodings() { return QByteArrayLiteral("gzip, deflate"); }

BodyDecoder::Fed BodyDecoder::fail(const QString &why)
{
    _failed = true;
    _error = why;
    return Fed::Undecodable;
}

BodyDecoder::Fed BodyDecoder::feed(const QByteArray &bytes, QByteArray &body, qint64 cap)
{
    if (_failed)
        return Fed::Undecodable;
    if (_plain) {
        if (body.size() + bytes.size() > cap) {
            _failed = true;
            return Fed::TooLarge;
        }
        body += bytes;
        return Fed::Ok;
    }
    Inflater &z = *_inflater;
    QByteArray input = bytes;
    if (!z.started) {
        z.head += bytes;
        if (z.head.size() < 2)
            return Fed::Ok;
        if (!z.start())
            return fail(QStringLiteral("no memory to decode the ") + z.name() + QStringLiteral(" body"));
        input = std::exchange(z.head, QByteArray());
    }
    z.stream.next_in = reinterpret_cast<Bytef *>(input.data());
    z.stream.avail_in = static_cast<uInt>(input.size());
    for (;;) {
        if (z.ended) {
            if (z.stream.avail_in == 0)
                break;
            // More after the end: only another whole stream (a further gzip member) may follow.
            inflateReset(&z.stream);
            z.ended = false;
        }
        const qsizetype before = body.size();
        const qsizetype step = std::min<qint64>(inflateStep, cap + 1 - before);
        body.resize(before + step);
        z.stream.next_out = reinterpret_cast<Bytef *>(body.data() + before);
        z.stream.avail_out = static_cast<uInt>(step);
        const int result = inflate(&z.stream, Z_NO_FLUSH);
        const bool filled = z.stream.avail_out == 0;
        body.resize(before + step - z.stream.avail_out);
        if (result == Z_STREAM_END) {
            z.ended = true;
        } else if (result == Z_BUF_ERROR) {
            break;  // nothing more to do until more bytes come
        } else if (result != Z_OK) {
            const QString reason = z.stream.msg ? QString::fromLatin1(z.stream.msg) : QString::number(result);
            body.clear();
            return fail(QStringLiteral("the ") + z.name() + QStringLiteral(" body cannot be decoded: ") + reason);
        }
        if (body.size() > cap) {
            _failed = true;
            return Fed::TooLarge;
        }
        if (!z.ended && z.stream.avail_in == 0 && !filled)
            break;
    }
    return Fed::Ok;
}

bool BodyDecoder::finish()
{
    if (_failed)
        return false;
    if (_plain)
        return true;
    const Inflater &z = *_inflater;
    // A body without a single byte holds no stream at all, so nothing of it was cut.
    if (z.ended || (!z.started && z.head.isEmpty()))
        return true;
    fail(QStringLiteral("the ") + z.name() + QStringLiteral(" stream did not end: the body was cut short"));
    return false;
}
