/*
 * Tests two pieces of DFU progress handling. makeDfuProgressParser returns a callable that turns
 * one output segment into a percentage; each such parser keeps the total size it last saw, which
 * later byte counts are divided by. OutputSegments collects raw reads into segments ended by CR or
 * LF, trims them, and hands each to a callback. finish hands over whatever is left. Segments
 * longer than segmentCap are handed over cut.
 */
#include "common/func/dfuProgress.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

// One run feeds its segments, in order, to a fresh parser. percentages holds the expected result
// for each segment, with nullopt where the parser must give nothing.
struct ParserRun {
    const char *what;
    std::vector<std::string> segments;  // given to one parser, in order
    std::vector<std::optional<double>> percentages;
};

TEST(DfuProgressParser, PercentagesOfSegmentsInARun)
{
    const std::nullopt_t none = std::nullopt;
    const std::string tooLong(400, '9');  // past the largest double
    // For example, "size = 4096" followed by "1024 bytes" gives 1024 / 4096 = 25 %, while 4097
    // bytes exceeds the total and gives nothing. "Downloading 8192 bytes" both sets the total and
    // counts 8192 of it, hence 100. Too-long counts are still read as doubles: half of twenty
    // nines gives 50.
    const ParserRun runs[] = {
        {"a progress bar, then 100 %, then a byte count", {"Download\t[=========================] 100%        16384 bytes"}, {100}},
        {"a plain percentage", {"Download\t[======                   ]  25%"}, {25}},
        {"a blank before the sign", {"Erase   \t[====] 12 %"}, {12}},
        {"a quarter of the size announced with =, then one byte more than the size",
         {"Downloading element to address = 0x08000000, size = 4096", "1024 bytes", "4097 bytes"}, {none, 25, none}},
        {"a size announced with :", {"Expected size: 2000", "500 bytes sent"}, {none, 25}},
        {"a size from the word Downloading", {"Downloading 8192 bytes to the board", "2048 bytes"}, {100, 25}},
        {"a fraction", {"3 / 4", "5/0", "10/ 40 blocks"}, {75, none, 25}},
        {"a fraction above one is clamped", {"9/4"}, {100}},
        {"the percent rule comes before a known total", {"size = 100", "12% of 50 bytes"}, {none, 12}},
        {"bytes without a total are nothing", {"1024 bytes"}, {none}},
        {"the size stays for later segments", {"size=800", "Opening DFU capable USB device...", "200 bytes"}, {none, none, 25}},
        {"patterns are case-sensitive", {"SIZE = 100", "50 BYTES", "downloading 900 bytes"}, {none, none, none}},
        {"a count too long for an integer", {"size = 99999999999999999999", "49999999999999999999 bytes"}, {none, 50}},
        {"numbers too long for a double are no numbers",
         {tooLong + "/" + tooLong, "size = " + tooLong, tooLong + " bytes", "size = 100", tooLong + " bytes", "3/" + tooLong},
         {none, none, none, none, none, none}},
    };
    for (const ParserRun &run : runs) {
        // A new parser for each run, since a parser carries its total from one call to the next.
        const ProgressParser parse = makeDfuProgressParser();
        std::vector<std::optional<double>> got;
        for (const std::string &segment : run.segments)
            got.push_back(parse(QString::fromStdString(segment)));
        // Stops the run on a length mismatch, so the index loop below never reads past either
        // vector.
        ASSERT_EQ(got.size(), run.percentages.size()) << run.what;
        for (std::size_t i = 0; i < got.size(); ++i) {
            // Presence is compared first. The value is then checked with a tolerance, since
            // percentages come from floating-point division.
            ASSERT_EQ(got[i].has_value(), run.percentages[i].has_value()) << run.what << " #" << i;
            if (got[i]) {
                EXPECT_NEAR(*got[i], *run.percentages[i], 1e-9) << run.what << " #" << i;
            }
        }
    }
}

TEST(DfuProgressParser, EachParserKeepsItsOwnTotal)
{
    const ProgressParser first = makeDfuProgressParser();
    const ProgressParser second = makeDfuProgressParser();
    // A size line alone gives no percentage. It sets first's total to 400, so 100 bytes gives 25
    // there but nothing in second.
    EXPECT_EQ(first(QStringLiteral("size = 400")), std::nullopt);
    EXPECT_EQ(first(QStringLiteral("100 bytes")), std::optional<double>(25));
    EXPECT_EQ(second(QStringLiteral("100 bytes")), std::nullopt);
}

// One case for OutputSegments: the reads as delivered, and the segments expected from them.
struct Pieces {
    const char *what;
    std::vector<QByteArray> reads;  // as the stream delivers them
    QStringList segments;
};

TEST(OutputSegments, SplitsAtEitherLineEndAcrossReads)
{
    // The split character case is the two UTF-8 bytes of é arriving in different reads; decoding
    // must wait for the second byte.
    const Pieces cases[] = {
        {"a segment that arrives in two pieces is one segment", {"Download\t[====    ] Dow", "nloading 50%\r"},
         {QStringLiteral("Download\t[====    ] Downloading 50%")}},
        {"carriage returns and line feeds both end a segment; CR LF leaves no empty one",
         {"a\rb\nc\r\nd"}, {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("d")}},
        {"segments are trimmed and blank ones dropped", {"  x  \r\r \n\t\n y"}, {QStringLiteral("x"), QStringLiteral("y")}},
        {"a character split between two reads stays whole", {"caf\xc3", "\xa9 100%\n"}, {QStringLiteral(u"café 100%")}},
        {"what is left when the stream ends is the last segment", {"no line end"}, {QStringLiteral("no line end")}},
        {"nothing at all gives nothing", {}, {}},
    };
    for (const Pieces &c : cases) {
        QStringList got;
        // The callback appends each segment as it is handed over, so got keeps the order of
        // delivery.
        OutputSegments stream([&](const QString &segment) { got.append(segment); });
        for (const QByteArray &read : c.reads)
            stream.feed(read);
        // Needed for the case without any line end: only finish hands over that final segment.
        stream.finish();
        EXPECT_EQ(got, c.segments) << c.what;
    }
}

// Output without line ends is neither held whole nor scanned again at every read: a segment is handed
// over cut to the cap, and what follows its line end is read as before.
TEST(OutputSegments, ASegmentPastTheCapIsHandedOverCut)
{
    constexpr qsizetype cap = OutputSegments::segmentCap;
    const QByteArray emoji = "\xf0\x9f\x98\x80";  // two UTF-16 units
    const struct {
        const char *what;
        QByteArray stream;
        qsizetype piece;  // the size of each read
        QStringList segments;
    } cases[] = {
        {"32 MB without a line end, in reads of 64 KiB", QByteArray(32 << 20, 'x') + "\nnext 50%\r", 64 * 1024,
         {QString(cap, QLatin1Char('x')), QStringLiteral("next 50%")}},
        {"a segment of exactly the cap is whole", QByteArray(cap, 'y') + "\rz", 1000,
         {QString(cap, QLatin1Char('y')), QStringLiteral("z")}},
        {"a character across the cap is left out whole", QByteArray(cap - 1, 'a') + emoji + "b\nc", 4096,
         {QString(cap - 1, QLatin1Char('a')), QStringLiteral("c")}},
        {"the stream's end hands over the cut segment", QByteArray(cap + 5, 'w'), 333, {QString(cap, QLatin1Char('w'))}},
    };
    for (const auto &c : cases) {
        QStringList got;
        OutputSegments stream([&](const QString &segment) { got.append(segment); });
        for (qsizetype at = 0; at < c.stream.size(); at += c.piece)
            stream.feed(c.stream.mid(at, c.piece));
        stream.finish();
        ASSERT_EQ(got.size(), c.segments.size()) << c.what;
        for (qsizetype i = 0; i < got.size(); ++i)
            EXPECT_TRUE(got[i] == c.segments[i]) << c.what << " #" << i << ": " << got[i].size() << " characters";
    }
}

}  // namespace
