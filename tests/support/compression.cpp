/*
 * Produces test payloads. compressed() deflates a whole buffer in one zlib pass with the wrapper
 * chosen by window bits. varied() fills a buffer with repeatable pseudo-random letters.
 */
#include "support/compression.h"

#include <zlib.h>

QByteArray compressed(const QByteArray &data, Wrapper wrapper)
{
    // zlib reads window bits above 15 as a gzip header and trailer, 8 to 15 as a zlib wrapper, and
    // negative values as raw deflate with no wrapper.
    const int windowBits = wrapper == Wrapper::Gzip ? 16 + MAX_WBITS : wrapper == Wrapper::Zlib ? MAX_WBITS : -MAX_WBITS;
    z_stream stream{};
    if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, windowBits, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        return {};
    // deflateBound is the most the whole input can grow to, so one Z_FINISH call fits. Any failure
    // gives an empty array.
    QByteArray out(qsizetype(deflateBound(&stream, uLong(data.size()))), Qt::Uninitialized);
    stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(data.constData()));
    stream.avail_in = uInt(data.size());
    stream.next_out = reinterpret_cast<Bytef *>(out.data());
    stream.avail_out = uInt(out.size());
    const int result = deflate(&stream, Z_FINISH);
    out.resize(qsizetype(stream.total_out));
    deflateEnd(&stream);
    return result == Z_STREAM_END ? out : QByteArray();
}

QByteArray varied(qsizetype size)
{
    QByteArray data(size, Qt::Uninitialized);
    // The state starts from the same seed on every call, so equal sizes always give equal bytes.
    quint32 state = 0x2545f491;
    for (qsizetype i = 0; i < size; ++i) {
        // A linear congruential step; the unsigned arithmetic wraps modulo 2^32.
        state = state * 1664525u + 1013904223u;
        // Letters of a small alphabet: about half the size once compressed.
        data[i] = char('a' + (state >> 24) % 12);
    }
    return data;
}
