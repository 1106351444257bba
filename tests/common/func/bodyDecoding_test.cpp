/*
 * Tests BodyDecoder through one helper. The helper feeds encoded bytes in pieces, stops at the
 * first result other than Ok, and asks finish() only when every piece was taken. Complete streams
 * must decode identically for every piece size. A cut stream must pass every feed but fail finish
 * with "did not end". Malformed data must be refused by feed with an empty body. The decoded size
 * must stay bounded by the caller's cap, even when a small input would inflate to far more.
 */
#include "support/compression.h"

#include "common/func/bodyDecoding.h"

#include <gtest/gtest.h>

namespace {

// Holds the outcome of one decode run. The error is read from the decoder whether or not the run
// succeeded.
struct Decoded {
    BodyDecoder::Fed fed = BodyDecoder::Fed::Ok;  // the first result other than Ok, or Ok
    bool whole = false;                           // finish(), when every piece was taken
    QByteArray body;
    QString error;
};

// Feeds the bytes in pieces of `piece` bytes, as the network hands them over.
Decoded decode(const QByteArray &encoding, const QByteArray &bytes, qsizetype piece, qint64 cap = qint64(1) << 30)
{
    BodyDecoder decoder(encoding);
    Decoded result;
    // The last piece may be shorter, since mid stops at the array's end. No piece is fed after a
    // refusal.
    for (qsizetype at = 0; at < bytes.size() && result.fed == BodyDecoder::Fed::Ok; at += piece)
        result.fed = decoder.feed(bytes.mid(at, piece), result.body, cap);
    // Because finish is skipped otherwise, whole stays false after Undecodable or TooLarge.
    if (result.fed == BodyDecoder::Fed::Ok)
        result.whole = decoder.finish();
    result.error = decoder.error();
    return result;
}

// The shared input for the round-trip and truncation cases.
const QByteArray text = varied(300000);

struct EncodedBody {
    const char *what;
    QByteArray encoding;
    QByteArray bytes;
};

TEST(BodyDecoder, WholeStreamsOfEveryFormDecodeInAnyPieces)
{
    const QByteArray gzip = compressed(text, Wrapper::Gzip);
    const EncodedBody cases[] = {
        {"plain", "", text},
        {"identity", "identity", text},
        {"gzip", "gzip", gzip},
        {"x-gzip, any case, with identity", "X-GZip, identity", gzip},
        {"deflate, zlib-wrapped", "deflate", compressed(text, Wrapper::Zlib)},
        {"deflate, raw", "deflate", compressed(text, Wrapper::RawDeflate)},
        {"two gzip members one after the other", "gzip", gzip + compressed("tail", Wrapper::Gzip)},
    };
    for (const auto &c : cases) {
        // Only the two-member case expects the second member's "tail" directly after the first
        // body.
        const QByteArray expected = QByteArray(c.what).startsWith("two") ? text + "tail" : text;
        // Pieces of 1 and 7 bytes split every header and trailer across calls. c.bytes.size()
        // hands over the whole stream in one call.
        for (const qsizetype piece : {qsizetype(1), qsizetype(7), qsizetype(16384), c.bytes.size()}) {
            const Decoded d = decode(c.encoding, c.bytes, piece);
            EXPECT_EQ(d.fed, BodyDecoder::Fed::Ok) << c.what << " in pieces of " << piece << ": " << d.error.toStdString();
            EXPECT_TRUE(d.whole) << c.what << " in pieces of " << piece << ": " << d.error.toStdString();
            EXPECT_TRUE(d.body == expected) << c.what << " in pieces of " << piece << ": " << d.body.size() << " bytes";
        }
    }
}

// The fault this guards against: a stream cut anywhere, even just before its check values, decodes
// without any error into a shorter body.
TEST(BodyDecoder, AStreamThatDidNotEndIsNoBody)
{
    const QByteArray gzip = compressed(text, Wrapper::Gzip);
    const QByteArray raw = compressed(text, Wrapper::RawDeflate);
    // left(size - 4) drops the gzip trailer's length field, and chopped(4) drops the zlib stream's
    // trailing check value. Both leave deflate data that could otherwise look complete.
    const EncodedBody cases[] = {
        {"gzip, one byte", "gzip", gzip.left(1)},
        {"gzip, its head only", "gzip", gzip.left(10)},
        {"gzip, half", "gzip", gzip.left(gzip.size() / 2)},
        {"gzip, without its size", "gzip", gzip.left(gzip.size() - 4)},
        {"gzip, without its last byte", "gzip", gzip.left(gzip.size() - 1)},
        {"zlib, without its check value", "deflate", compressed(text, Wrapper::Zlib).chopped(4)},
        {"raw deflate, half", "deflate", raw.left(raw.size() / 2)},
        {"a second gzip member, cut", "gzip", gzip + compressed("tail", Wrapper::Gzip).left(12)},
    };
    for (const auto &c : cases) {
        // Each truncation must go unnoticed by feed and show up only in finish.
        const Decoded d = decode(c.encoding, c.bytes, 4096);
        EXPECT_EQ(d.fed, BodyDecoder::Fed::Ok) << c.what;
        EXPECT_FALSE(d.whole) << c.what;
        EXPECT_TRUE(d.error.contains(QStringLiteral("did not end"))) << c.what << ": " << d.error.toStdString();
    }
}

TEST(BodyDecoder, DataThatIsNoStreamOfItsFormIsUndecodable)
{
    QByteArray wrongCheck = compressed(text, Wrapper::Gzip);
    wrongCheck[wrongCheck.size() - 6] = char(wrongCheck[wrongCheck.size() - 6] ^ 0x55);  // in the CRC
    const EncodedBody cases[] = {
        {"not gzip at all", "gzip", "this is not gzip at all"},
        {"a wrong check value", "gzip", wrongCheck},
        {"garbage after the stream", "gzip", compressed("abc", Wrapper::Gzip) + "garbage"},
        {"an encoding the program did not ask for", "br", compressed("abc", Wrapper::Gzip)},
        {"two encodings, one on the other", "gzip, gzip", compressed(compressed("abc", Wrapper::Gzip), Wrapper::Gzip)},
    };
    for (const auto &c : cases) {
        const Decoded d = decode(c.encoding, c.bytes, 4096);
        // Each of these is refused by feed itself, and nothing decoded before the refusal is
        // handed out in body.
        EXPECT_EQ(d.fed, BodyDecoder::Fed::Undecodable) << c.what;
        EXPECT_FALSE(d.whole) << c.what;
        EXPECT_FALSE(d.error.isEmpty()) << c.what;
        EXPECT_TRUE(d.body.isEmpty()) << c.what;
    }
    // A decoder for an encoding it cannot decode fails finish even when it was never fed.
    EXPECT_FALSE(BodyDecoder("br").finish()) << "even without a byte of body";
}

// A few kilobytes may stand for gigabytes: the decoded body stops one byte past the cap.
TEST(BodyDecoder, TheCapHoldsForTheDecodedBody)
{
    constexpr qint64 cap = 1 << 20;
    // 64 MiB of zeros compresses to under 128 KiB, as the assert checks, so the cap is reached
    // from a small input.
    const QByteArray bomb = compressed(QByteArray(64 << 20, '\0'), Wrapper::Gzip);
    ASSERT_LT(bomb.size(), 128 * 1024);
    for (const QByteArray &encoding : {QByteArray("gzip"), QByteArray()}) {
        // With no encoding, the raw bytes count against the cap too: cap + 1 plain bytes must also
        // give TooLarge.
        const QByteArray bytes = encoding.isEmpty() ? QByteArray(cap + 1, 'x') : bomb;
        const Decoded d = decode(encoding, bytes, 256 * 1024, cap);
        EXPECT_EQ(d.fed, BodyDecoder::Fed::TooLarge) << encoding.constData();
        EXPECT_LE(d.body.size(), cap + 1) << encoding.constData();
    }
    // A body of exactly cap bytes is still taken whole; only going past the cap is refused.
    const Decoded exact = decode("gzip", compressed(QByteArray(cap, 'y'), Wrapper::Gzip), 1000, cap);
    EXPECT_TRUE(exact.whole);
    EXPECT_EQ(exact.body.size(), cap);
}

}  // namespace
