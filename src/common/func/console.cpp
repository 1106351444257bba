#include "common/func/console.h"

#include <cstdio>

namespace {
ConsoleSink &sink()
{
    static ConsoleSink s;
    return s;
}
}

void consoleLine(const QString &line)
{
    if (sink()) {
        sink()(line);
        return;
    }
    const QByteArray bytes = line.toLocal8Bit();
    std::fprintf(stderr, "%s\n", bytes.constData());
}

ConsoleSink setConsoleSink(ConsoleSink s)
{
    ConsoleSink old = std::move(sink());
    sink() = std::move(s);
    return old;
}
