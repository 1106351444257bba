/*
 * Checks the channel-file codec and the naming helpers. Encoding gives exact bytes: "enabled"
 * before "processes", and "process" before "channel" in each row, and decoding those bytes gives
 * back the same file. Decoding treats a missing or null "enabled" as true, ignores extra keys, and
 * accepts a whole number written as 3.0. It refuses the other listed shapes and sets an error text
 * only on refusal. Port names become file names with slashes turned to underscores, and only
 * channels 1 to 99 become commands.
 */
#include "support/qtPrinters.h"

#include "core/channelFile.h"

#include <gtest/gtest.h>

namespace {

TEST(ChannelFile, WritesExactBytesWithKeysInOrderAndReadsThemBack)
{
    const ChannelFile file{false, {{QStringLiteral("Default"), 255}, {QStringLiteral("say \"hi\"\\now"), 3},
                                   {QStringLiteral("ゲーム"), 10}, {QStringLiteral(" a/b~"), 1}, {QStringLiteral("\t\x01\x7f"), 2}}};
    const QByteArray bytes = encodeChannelFile(file);
    EXPECT_EQ(bytes, QByteArray(R"({"enabled":false,"processes":[{"process":"Default","channel":255},)"
                                R"({"process":"say \"hi\"\\now","channel":3},{"process":")")
                         + QStringLiteral("ゲーム").toUtf8() + R"(","channel":10},)"
                         + R"({"process":" a/b~","channel":1},{"process":"\t\u0001)" + '\x7f' + R"(","channel":2}]})");
    QString error;
    EXPECT_EQ(decodeChannelFile(bytes, &error), file) << error.toStdString();
    // A default-constructed file is enabled and has no rows.
    EXPECT_EQ(encodeChannelFile(ChannelFile{}), QByteArray(R"({"enabled":true,"processes":[]})"));
}

TEST(ChannelFile, DecodesWhatTheWatcherAndThePageMayMeet)
{
    struct Case {
        const char *json;
        std::optional<ChannelFile> expected;  // nothing: not a channel file
    };
    const ChannelRow p3{QStringLiteral("P"), 3};
    const Case cases[] = {
        {R"({"processes":[{"process":"P","channel":3}]})", ChannelFile{true, {p3}}},  // "enabled" absent
        {R"({"enabled":null,"processes":[]})", ChannelFile{true, {}}},
        {R"({"enabled":false,"processes":[{"channel":3,"process":"P","note":"x"}]})", ChannelFile{false, {p3}}},
        // Values outside the channels are read as they stand; the users decide what they mean.
        {R"({"processes":[{"process":"P","channel":-4},{"process":"Q","channel":100}]})",
         ChannelFile{true, {{QStringLiteral("P"), -4}, {QStringLiteral("Q"), 100}}}},
        {R"({"processes":[{"process":"P","channel":3.0}]})", ChannelFile{true, {p3}}},
        {"", std::nullopt},
        {"not json", std::nullopt},
        {R"([{"process":"P","channel":3}])", std::nullopt},
        {R"({"enabled":"yes","processes":[]})", std::nullopt},
        {R"({"enabled":true})", std::nullopt},
        {R"({"processes":{"process":"P"}})", std::nullopt},
        {R"({"processes":["P"]})", std::nullopt},
        {R"({"processes":[{"process":7,"channel":3}]})", std::nullopt},
        {R"({"processes":[{"process":"P"}]})", std::nullopt},
        {R"({"processes":[{"process":"P","channel":"3"}]})", std::nullopt},
        {R"({"processes":[{"process":"P","channel":2.5}]})", std::nullopt},
        {R"({"processes":[{"process":"P","channel":1e12}]})", std::nullopt},
    };
    for (const Case &c : cases) {
        QString error;
        const std::optional<ChannelFile> decoded = decodeChannelFile(QByteArray(c.json), &error);
        EXPECT_EQ(decoded, c.expected) << c.json;
        // The error text is set exactly when decoding fails and stays empty on success, so an
        // empty error alone shows success.
        EXPECT_EQ(error.isEmpty(), c.expected.has_value()) << c.json << ": " << error.toStdString();
    }
}

TEST(ChannelFile, PortNamesBecomeFileNamesAndChannelsCommands)
{
    EXPECT_EQ(channelFileName(QStringLiteral("COM3")), QStringLiteral("COM3.dat"));
    // Each slash becomes an underscore and ".dat" is appended; a name with no slash only gains the
    // suffix.
    EXPECT_EQ(channelFileName(QStringLiteral("/dev/serial/by-id/x")), QStringLiteral("_dev_serial_by-id_x.dat"));
    EXPECT_TRUE(channelFilePath(QStringLiteral("COM3")).endsWith(QStringLiteral("/user/channel/COM3.dat")));

    const std::pair<int, const char *> commands[] = {{1, "chlchg01;"}, {10, "chlchg10;"}, {99, "chlchg99;"}};
    for (const auto &[channel, command] : commands) {
        EXPECT_TRUE(isSendableChannel(channel));
        EXPECT_EQ(channelChangeCommand(channel), QLatin1String(command));
    }
    // 255 is a valid file value meaning no change, yet it is not sendable, like 0, -1 and 100:
    // none of them has a command.
    for (int channel : {0, -1, 100, 255})
        EXPECT_FALSE(isSendableChannel(channel)) << channel;
}

}  // namespace
