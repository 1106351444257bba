#pragma once

#include <QByteArray>

// Compressed forms of test data, as a web server sends them under a Content-Encoding.
enum class Wrapper { Gzip, Zlib, RawDeflate };
QByteArray compressed(const QByteArray &data, Wrapper wrapper);

// Data that compresses only a little, so its compressed form still spans many reads.
QByteArray varied(qsizetype size);
