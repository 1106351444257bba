#include "common/func/versionFile.h"

#include "common/func/webAccess.h"

#include <gtest/gtest.h>

namespace {

TEST(VersionFile, ToolVersionFromFirstLine)
{
    struct Case {
        QString body;
        std::optional<int> version;
    };
    const Case cases[] = {
        {QStringLiteral("ver=25"), 25},
        {QStringLiteral("ver=25\r\nnotes follow"), 25},  // a Windows line end is not part of the number
        {QStringLiteral("ver=24\n26"), 24},             // only the first line counts
        {QStringLiteral("ver="), std::nullopt},          // four characters or fewer
        {QStringLiteral("ver"), std::nullopt},
        {QString(), std::nullopt},
        {QStringLiteral("ver=abc"), std::nullopt},
        {QStringLiteral("ver=2.5"), std::nullopt},
        {QStringLiteral("ver=99999999999"), std::nullopt},  // does not fit: no information, not garbage
        {QStringLiteral("<html><body>Not Found</body></html>"), std::nullopt},
    };
    for (const Case &c : cases)
        EXPECT_EQ(publishedToolVersion(c.body), c.version) << c.body.toStdString();
}

TEST(VersionFile, FirmwareVersionBetweenPrefixAndLastCharacter)
{
    struct Case {
        QString body;
        std::optional<int> version;
    };
    const Case cases[] = {
        {QStringLiteral("firmware=25;"), 25},
        {QStringLiteral("firmware=25;\r\nchanges"), 25},
        {QStringLiteral("firmware=7;\n"), 7},
        {QStringLiteral("firmware=;"), std::nullopt},  // nothing between prefix and last character
        {QStringLiteral("firmware="), std::nullopt},
        {QStringLiteral("firmware=x5;"), std::nullopt},
        {QStringLiteral("404 page not found"), std::nullopt},
    };
    for (const Case &c : cases)
        EXPECT_EQ(publishedFirmwareVersion(c.body), c.version) << c.body.toStdString();
}

TEST(VersionFile, OnlyPlainDeviceNamesBecomeAddresses)
{
    for (const QString &name : {QStringLiteral("zorv-corvel"), QStringLiteral("zorv-pellin2"), QStringLiteral("x")})
        EXPECT_TRUE(isUsableDeviceName(name)) << name.toStdString();
    for (const QString &name : {QString(), QStringLiteral("zorv-corvel\n"), QStringLiteral("../zorv"),
                                QStringLiteral("zorv corvel"), QStringLiteral("zorv/corvel"), QStringLiteral("ZORV"),
                                QStringLiteral("zorv%2e")})
        EXPECT_FALSE(isUsableDeviceName(name)) << name.toStdString();

    setMakerSiteBaseForTests(QStringLiteral("http://127.0.0.1:1"));
    EXPECT_EQ(productFileUrl(QStringLiteral("zorv-corvel"), QStringLiteral("/update.dat")),
              QStringLiteral("http://127.0.0.1:1/product/zorv-corvel/update.dat"));
    setMakerSiteBaseForTests(QString());
}

}  // namespace
