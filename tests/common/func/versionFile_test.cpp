/*
 * Checks publishedToolVersion and publishedFirmwareVersion on the bodies of version files. It also
 * checks isUsableDeviceName, and productFileUrl, which builds a product file address from a device
 * name under a site base set for the test.
 */
#include "common/func/versionFile.h"

#include "common/func/webAccess.h"

#include <gtest/gtest.h>

namespace {

// The tool's file drops four characters; a model's file drops nine and its last character.
TEST(VersionFile, PublishedVersionFromFirstLine)
{
    const auto tool = publishedToolVersion;
    const auto firmware = publishedFirmwareVersion;
    struct Case {
        // Both parsers share this signature, so one table drives them both. A nullopt version
        // marks a body from which no number can be read.
        std::optional<int> (*parse)(const QString &);
        QString body;
        std::optional<int> version;
    };
    const Case cases[] = {
        {tool, QStringLiteral("ver=25"), 25},
        {tool, QStringLiteral("ver=25\r\nnotes follow"), 25},  // a Windows line end is not part of the number
        {tool, QStringLiteral("ver=24\n26"), 24},             // only the first line counts
        {tool, QStringLiteral("ver="), std::nullopt},          // four characters or fewer
        {tool, QStringLiteral("ver"), std::nullopt},
        {tool, QString(), std::nullopt},
        {tool, QStringLiteral("ver=abc"), std::nullopt},
        {tool, QStringLiteral("ver=2.5"), std::nullopt},
        {tool, QStringLiteral("ver=99999999999"), std::nullopt},  // does not fit: no information, not garbage
        {tool, QStringLiteral("<html><body>Not Found</body></html>"), std::nullopt},
        {firmware, QStringLiteral("firmware=25;"), 25},
        {firmware, QStringLiteral("firmware=25;\r\nchanges"), 25},
        {firmware, QStringLiteral("firmware=7;\n"), 7},
        {firmware, QStringLiteral("firmware=;"), std::nullopt},  // nothing between prefix and last character
        {firmware, QStringLiteral("firmware="), std::nullopt},
        {firmware, QStringLiteral("firmware=x5;"), std::nullopt},
        {firmware, QStringLiteral("404 page not found"), std::nullopt},
    };
    for (const Case &c : cases)
        EXPECT_EQ(c.parse(c.body), c.version) << c.body.toStdString();
}

TEST(VersionFile, OnlyPlainDeviceNamesBecomeAddresses)
{
    // The accepted names hold only lower case letters, digits and hyphens. Each rejected name
    // below is empty or adds a line end, a path step, a space, a slash, upper case letters or a
    // percent escape.
    for (const QString &name : {QStringLiteral("zorv-corvel"), QStringLiteral("zorv-pellin2"), QStringLiteral("x")})
        EXPECT_TRUE(isUsableDeviceName(name)) << name.toStdString();
    for (const QString &name : {QString(), QStringLiteral("zorv-corvel\n"), QStringLiteral("../zorv"),
                                QStringLiteral("zorv corvel"), QStringLiteral("zorv/corvel"), QStringLiteral("ZORV"),
                                QStringLiteral("zorv%2e")})
        EXPECT_FALSE(isUsableDeviceName(name)) << name.toStdString();

    // A fixed base makes the expected address exact: base, then "/product/", then the name, then
    // the file path, whose own leading slash separates it.
    setMakerSiteBaseForTests(QStringLiteral("http://127.0.0.1:1"));
    EXPECT_EQ(productFileUrl(QStringLiteral("zorv-corvel"), QStringLiteral("/update.dat")),
              QStringLiteral("http://127.0.0.1:1/product/zorv-corvel/update.dat"));
    // Cleared again so that later tests do not inherit this base.
    setMakerSiteBaseForTests(QString());
}

}  // namespace
