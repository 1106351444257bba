#pragma once

#include <QByteArray>
#include <QString>

#include <memory>

// A web body as its Content-Encoding says it was sent, decoded as it arrives. A compressed body counts
// only once its stream has ended: a body cut inside its gzip or deflate stream, even one whose length
// matched what the server announced, is a failure and never a shorter body. So the program asks for
// the compressed forms itself and decodes them here, rather than leaving that to the network layer,
// which takes a stream that stops early for a whole one.
class BodyDecoder {
public:
    // `contentEncoding` is the response's header value: empty or "identity" for a plain body,
    // "gzip" (or "x-gzip") or "deflate" (zlib-wrapped or raw) for a compressed one. Anything else
    // cannot be decoded; the first feed() says so.
    explicit BodyDecoder(const QByteArray &contentEncoding);
    BodyDecoder(BodyDecoder &&) noexcept;
    BodyDecoder &operator=(BodyDecoder &&) noexcept;
    ~BodyDecoder();

    enum class Fed { Ok, TooLarge, Undecodable };
    // Decodes the next bytes of the body onto `body`, which never grows past `cap` + 1 bytes (a body
    // that would is TooLarge). After anything but Ok, the decoder takes no more.
    [[nodiscard]] Fed feed(const QByteArray &bytes, QByteArray &body, qint64 cap);
    // Once the body has arrived: true when it was whole (a compressed stream ended, with its check
    // values); otherwise false, with the cause in error().
    [[nodiscard]] bool finish();
    QString error() const { return _error; }

    // The Accept-Encoding the program sends: the forms this decoder knows.
    static QByteArray acceptedEncodings();

private:
    struct Inflater;
    Fed fail(const QString &why);

    std::unique_ptr<Inflater> _inflater;  // none for a plain body
    bool _plain = true;
    bool _failed = false;
    QString _error;
};
