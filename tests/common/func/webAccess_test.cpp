#include "support/httpFixture.h"
#include "support/linkFixture.h"

#include "common/func/timeSource.h"
#include "common/func/webAccess.h"

#include <QCoroTask>
#include <QDir>
#include <QTcpServer>
#include <QTemporaryDir>

namespace {

using Web = LinkFixture;

TEST_F(Web, BodyOfAnyResponseIsTheResult)
{
    HttpFixture http;
    http.serve(QStringLiteral("/product/lumbrel/update.dat"), 200, "1.2.3\r\nnotes");
    http.serve(QStringLiteral("/missing"), 404, "<html>gone</html>");
    EXPECT_EQ(QCoro::waitFor(fetchWebData(http.url(QStringLiteral("/product/lumbrel/update.dat")))),
              QStringLiteral("1.2.3\r\nnotes"));
    EXPECT_EQ(QCoro::waitFor(fetchWebData(http.url(QStringLiteral("/missing")))), QStringLiteral("<html>gone</html>"));
    EXPECT_TRUE(AppLogger::logs().isEmpty());

    const WebResponse notFound = QCoro::waitFor(webGet(http.url(QStringLiteral("/missing"))));
    EXPECT_TRUE(notFound.complete);
    EXPECT_EQ(notFound.status, 404);
}

TEST_F(Web, FailuresGiveEmptyTextAndOneLogLine)
{
    HttpFixture http;
    http.stall(QStringLiteral("/silent"));
    http.headThenStall(QStringLiteral("/slow"), 200, 1000);
    http.drop(QStringLiteral("/dropped"));
    http.headThenDrop(QStringLiteral("/cut"), 200, 1000);
    http.serve(QStringLiteral("/bad"), 200, "ok \xff\xfe");

    const QString silent = http.url(QStringLiteral("/silent"));
    const qint64 start = monotonicMs();
    EXPECT_EQ(QCoro::waitFor(fetchWebData(silent)), QString());
    EXPECT_GE(nominalSince(start), 5900);
    EXPECT_EQ(logMessages().size(), 1);
    EXPECT_TRUE(logMessages().last().startsWith(QStringLiteral("fetchWebData timeout:")));
    EXPECT_TRUE(logMessages().last().endsWith(QStringLiteral(" (") + silent + QLatin1Char(')')));

    EXPECT_EQ(QCoro::waitFor(fetchWebData(http.url(QStringLiteral("/slow")))), QString());
    EXPECT_TRUE(logMessages().last().startsWith(QStringLiteral("fetchWebData timeout:")));

    EXPECT_EQ(QCoro::waitFor(fetchWebData(http.url(QStringLiteral("/dropped")))), QString());
    EXPECT_TRUE(logMessages().last().startsWith(QStringLiteral("fetchWebData socket:"))) << logMessages().last().toStdString();

    // A body cut off after the head is no answer, whatever the status said.
    EXPECT_FALSE(QCoro::waitFor(webGet(http.url(QStringLiteral("/cut")))).complete);
    EXPECT_EQ(QCoro::waitFor(fetchWebData(http.url(QStringLiteral("/cut")))), QString());
    EXPECT_TRUE(logMessages().last().startsWith(QStringLiteral("fetchWebData socket:"))) << logMessages().last().toStdString();

    EXPECT_EQ(QCoro::waitFor(fetchWebData(http.url(QStringLiteral("/bad")))), QString());
    EXPECT_TRUE(logMessages().last().startsWith(QStringLiteral("fetchWebData error:")));

    // Nobody listens: the connection is refused.
    QTcpServer closed;
    closed.listen(QHostAddress::LocalHost, 0);
    const quint16 port = closed.serverPort();
    closed.close();
    EXPECT_EQ(QCoro::waitFor(fetchWebData(QStringLiteral("http://127.0.0.1:%1/x").arg(port))), QString());
    EXPECT_TRUE(logMessages().last().startsWith(QStringLiteral("fetchWebData socket:"))) << logMessages().last().toStdString();
    EXPECT_EQ(logMessages().size(), 6);
}

TEST_F(Web, MakerSiteAddressesAndOpenerFailure)
{
    EXPECT_TRUE(makerSiteUrl(QStringLiteral("/download/")).startsWith(QStringLiteral("https://")));
    setMakerSiteBaseForTests(QStringLiteral("http://127.0.0.1:1"));
    EXPECT_EQ(makerSiteUrl(QStringLiteral("/a")), QStringLiteral("http://127.0.0.1:1/a"));
    setMakerSiteBaseForTests(QString());

    // The offscreen platform has no URL handler for this scheme: a failure, reported, not raised.
    EXPECT_FALSE(QCoro::waitFor(webAccess(QStringLiteral("tovrelin-nothing:x"))));
    EXPECT_EQ(console.last(), QStringLiteral("Could not launch tovrelin-nothing:x"));
}

TEST_F(Web, FilesAndWorkingFolder)
{
    QTemporaryDir dir;
    const QString previous = QDir::currentPath();
    QDir::setCurrent(dir.path());
    const QString folder = getCurrentFolder();
    EXPECT_FALSE(folder.endsWith(QDir::separator()));
    EXPECT_EQ(QDir(folder).canonicalPath(), QDir(dir.path()).canonicalPath());

    const QString missing = dir.filePath(QStringLiteral("none.txt"));
    EXPECT_EQ(QCoro::waitFor(ReadFile(missing)), QString());
    EXPECT_FALSE(QFile::exists(missing));

    QFile file(dir.filePath(QStringLiteral("a.txt")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("zorv-corvel\nA :_ 4\n\xe3\x81\x82");
    file.close();
    EXPECT_EQ(QCoro::waitFor(ReadFile(file.fileName())), QStringLiteral("zorv-corvel\nA :_ 4\n\u3042"));
    QDir::setCurrent(previous);
}

}  // namespace
