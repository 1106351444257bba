#include "support/compression.h"
#include "support/httpFixture.h"
#include "support/linkFixture.h"

#include "common/func/timeSource.h"
#include "common/func/webAccess.h"

#include <QCoroTask>
#include <QDir>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTimer>

#include <cerrno>
#include <cstring>
#include <functional>
#include <memory>
#include <optional>

namespace {

// What a scripted reply brings: its status, the body's length as its head announces it (or none),
// and the body bytes it then gives before it finishes without an error.
struct ReplyScript {
    int status = 200;
    std::optional<qint64> announced;
    QByteArray body;
};

// A reply from no server: the head, the body and the end each on a turn of the event loop of their
// own, as the network layer hands them over. A status of 400 or more carries the error the layer
// gives it (the one error of such a page that is still an answer).
class ScriptedReply : public QNetworkReply {
public:
    ScriptedReply(const QNetworkRequest &request, const ReplyScript &script, QObject *parent) : QNetworkReply(parent)
    {
        setRequest(request);
        setUrl(request.url());
        setOperation(QNetworkAccessManager::GetOperation);
        open(QIODevice::ReadOnly | QIODevice::Unbuffered);
        QTimer::singleShot(0, this, [this, script] {
            emit requestSent();
            setAttribute(QNetworkRequest::HttpStatusCodeAttribute, script.status);
            if (script.announced)
                setHeader(QNetworkRequest::ContentLengthHeader, QVariant::fromValue(*script.announced));
            if (script.status == 404)
                setError(QNetworkReply::ContentNotFoundError, QStringLiteral("Not Found"));
            emit metaDataChanged();
            QTimer::singleShot(0, this, [this, script] {
                _body = script.body;
                emit readyRead();
                QTimer::singleShot(0, this, [this] { end(); });
            });
        });
    }
    void abort() override
    {
        setError(QNetworkReply::OperationCanceledError, QStringLiteral("Operation canceled"));
        close();
        end();
    }
    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override { return _body.size() - _read + QNetworkReply::bytesAvailable(); }

protected:
    qint64 readData(char *data, qint64 maxSize) override
    {
        const qint64 n = std::min<qint64>(maxSize, _body.size() - _read);
        std::memcpy(data, _body.constData() + _read, size_t(n));
        _read += n;
        return n;
    }

private:
    void end()
    {
        if (isFinished())
            return;
        setFinished(true);
        emit finished();
    }

    QByteArray _body;
    qint64 _read = 0;
};

class ScriptedClient : public QNetworkAccessManager {
public:
    explicit ScriptedClient(ReplyScript script) : _script(std::move(script)) {}

protected:
    QNetworkReply *createRequest(Operation, const QNetworkRequest &request, QIODevice *) override
    {
        return new ScriptedReply(request, _script, this);
    }

private:
    ReplyScript _script;
};

// Every GET while it lives gets the scripted reply.
class ScriptedWeb {
public:
    explicit ScriptedWeb(const ReplyScript &script)
    {
        setWebClientMakerForTests([script] { return std::make_unique<ScriptedClient>(script); });
    }
    ~ScriptedWeb() { setWebClientMakerForTests({}); }
    ScriptedWeb(const ScriptedWeb &) = delete;
    ScriptedWeb &operator=(const ScriptedWeb &) = delete;
};

// The web's limits at a quarter of their real length: slow enough to tell 3 s from 6 s apart on a
// busy machine.
class Web : public LinkFixture {
protected:
    void SetUp() override
    {
        LinkFixture::SetUp();
        setTimeScale(0.25);
    }
    static double nominalSince(qint64 startMs) { return double(monotonicMs() - startMs) / timeScale(); }
};

TEST_F(Web, BodyOfAnyResponseIsTheResult)
{
    HttpFixture http;
    http.serve(QStringLiteral("/product/lumbrel/update.dat"), 200, "1.2.3\r\nnotes");
    http.serve(QStringLiteral("/missing"), 404, "<html>gone</html>");
    EXPECT_EQ(QCoro::waitFor(fetchWebData(http.url(QStringLiteral("/product/lumbrel/update.dat")))),
              QStringLiteral("1.2.3\r\nnotes"));
    EXPECT_EQ(QCoro::waitFor(fetchWebData(http.url(QStringLiteral("/missing")))), QStringLiteral("<html>gone</html>"));
    // Statuses that Qt reports with errors of their own are answers all the same.
    for (const int status : {400, 401, 402, 410, 418, 500, 503, 599}) {
        http.serve(QStringLiteral("/status"), status, "page");
        EXPECT_EQ(QCoro::waitFor(fetchWebData(http.url(QStringLiteral("/status")))), QStringLiteral("page")) << status;
    }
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
    EXPECT_EQ(QCoro::waitFor(fetchWebData(silent)), QString());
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
    // The operating system's own code for a refused connection.
    EXPECT_TRUE(logMessages().last().startsWith(QStringLiteral("fetchWebData socket:") + QString::number(ECONNREFUSED)
                                                + QLatin1Char(' ')))
        << logMessages().last().toStdString();
    EXPECT_EQ(logMessages().size(), 6);
}

// Opening the request and receiving the head each have 3 s of their own; the body then has 5 s.
TEST_F(Web, EachStageHasItsOwnLimit)
{
    HttpFixture http;
    UnansweredPort unanswered;
    http.stall(QStringLiteral("/silent"));
    http.serveAfter(QStringLiteral("/late"), 4000, 200, "late");
    http.serveAfter(QStringLiteral("/prompt"), 2000, 200, "prompt");
    http.headThenStall(QStringLiteral("/slow"), 200, 1000);
    const struct {
        const char *what;
        QString address;
        double failsAfterMs;  // 0: succeeds
    } cases[] = {
        {"connection never completes", unanswered.url(QStringLiteral("/x")), 3000},
        {"accepted, never answered", http.url(QStringLiteral("/silent")), 3000},
        {"head after 4 s", http.url(QStringLiteral("/late")), 3000},
        {"head after 2 s", http.url(QStringLiteral("/prompt")), 0},
        {"body never completes", http.url(QStringLiteral("/slow")), 5000},
    };
    for (const auto &c : cases) {
        AppLogger::clear();
        const qint64 start = monotonicMs();
        const QString text = QCoro::waitFor(fetchWebData(c.address));
        const double took = nominalSince(start);
        if (c.failsAfterMs == 0) {
            EXPECT_EQ(text, QStringLiteral("prompt")) << c.what;
            EXPECT_TRUE(logMessages().isEmpty()) << c.what;
            continue;
        }
        EXPECT_EQ(text, QString()) << c.what;
        EXPECT_GE(took, c.failsAfterMs - 100) << c.what;
        EXPECT_LT(took, 2 * c.failsAfterMs + 1500) << c.what;  // ends; a loaded machine runs late
        ASSERT_EQ(logMessages().size(), 1) << c.what;
        EXPECT_TRUE(logMessages().first().startsWith(QStringLiteral("fetchWebData timeout:"))) << c.what;
    }
}

// Qt reports a body it could not decode as a content error, even under status 200.
TEST_F(Web, UndecodableBodyIsAFailure)
{
    HttpFixture http;
    http.serve(QStringLiteral("/gz"), 200, "this is not gzip at all", {"Content-Encoding: gzip"});
    const QString address = http.url(QStringLiteral("/gz"));
    EXPECT_FALSE(QCoro::waitFor(webGet(address)).complete);
    EXPECT_EQ(QCoro::waitFor(fetchWebData(address)), QString());
    ASSERT_EQ(logMessages().size(), 1);
    EXPECT_TRUE(logMessages().first().startsWith(QStringLiteral("fetchWebData error:"))) << logMessages().first().toStdString();
    EXPECT_TRUE(logMessages().first().endsWith(QStringLiteral(" (") + address + QLatin1Char(')')));
}

// The program asks for compressed bodies itself and decodes them: a whole stream is the body; one cut
// inside its stream, whose Content-Length still matched what was sent, is a failure with its line.
TEST_F(Web, ACompressedBodyCountsOnlyWhenItsStreamEnded)
{
    HttpFixture http;
    const QByteArray page = "1.2.3\r\n" + varied(200000);
    http.serveGzip(QStringLiteral("/whole"), 200, page);
    http.serveGzip(QStringLiteral("/cut"), 200, page, HttpFixture::Gzipped::CutInHalf);
    http.serveGzip(QStringLiteral("/cut-404"), 404, page, HttpFixture::Gzipped::CutInHalf);

    const WebResponse whole = QCoro::waitFor(webGet(http.url(QStringLiteral("/whole"))));
    EXPECT_TRUE(whole.complete);
    EXPECT_TRUE(whole.body == page) << whole.body.size() << " of " << page.size() << " bytes";
    EXPECT_EQ(QCoro::waitFor(fetchWebData(http.url(QStringLiteral("/whole")))), QString::fromLatin1(page));
    EXPECT_TRUE(logMessages().isEmpty());

    for (const QString &path : {QStringLiteral("/cut"), QStringLiteral("/cut-404")}) {
        AppLogger::clear();
        const QString address = http.url(path);
        const WebResponse cut = QCoro::waitFor(webGet(address));
        EXPECT_FALSE(cut.complete) << path.toStdString();
        EXPECT_TRUE(cut.body.isEmpty()) << path.toStdString();
        EXPECT_EQ(QCoro::waitFor(fetchWebData(address)), QString()) << path.toStdString();
        ASSERT_EQ(logMessages().size(), 1) << path.toStdString();
        EXPECT_TRUE(logMessages().first().startsWith(QStringLiteral("fetchWebData error:BodyNotDecoded ")))
            << logMessages().first().toStdString();
        EXPECT_TRUE(logMessages().first().endsWith(QStringLiteral(" (") + address + QLatin1Char(')')));
    }
}

// The network layer may finish a reply without an error when the connection closed before the body
// its head announced was whole: such a body is cut off, as one the layer reports broken, whatever
// the status; one that brings all it announced, or announced no length, is the body. Scripted, with
// no server, so the layer cannot name the cut itself.
TEST_F(Web, ABodyShorterThanItsHeadAnnouncedIsCutOff)
{
    const QByteArray page = "1.2.3\r\n" + varied(993);
    const QString address = QStringLiteral("http://update.invalid/product/lumbrel/update.dat");
    const struct {
        const char *what;
        int status;
        std::optional<qint64> announced;
        qsizetype sent;
        bool complete;
    } cases[] = {
        {"half of what the head announced", 200, 1000, 500, false},
        {"all but the last byte", 200, 1000, 999, false},
        {"half of a page not found", 404, 1000, 500, false},
        {"nothing of what the head announced", 200, 1000, 0, false},
        {"all the head announced", 200, 1000, 1000, true},
        {"a page not found, whole", 404, 1000, 1000, true},
        {"no length announced", 200, std::nullopt, 500, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        AppLogger::clear();
        const ScriptedWeb web({c.status, c.announced, page.left(c.sent)});
        const WebResponse response = QCoro::waitFor(webGet(address));
        EXPECT_EQ(response.complete, c.complete) << response.failure.toStdString();
        EXPECT_EQ(QCoro::waitFor(fetchWebData(address)).toLatin1(), c.complete ? page.left(c.sent) : QByteArray());
        if (c.complete) {
            EXPECT_EQ(response.status, c.status);
            EXPECT_TRUE(response.body == page.left(c.sent)) << response.body.size() << " bytes";
            EXPECT_TRUE(logMessages().isEmpty());
            continue;
        }
        EXPECT_TRUE(response.body.isEmpty());
        EXPECT_EQ(response.failure, QStringLiteral("socket:%1 connection closed after %2 of 1000 body bytes (%3)")
                                        .arg(int(QNetworkReply::RemoteHostClosedError))
                                        .arg(c.sent)
                                        .arg(address));
        ASSERT_EQ(logMessages().size(), 1);
        EXPECT_EQ(logMessages().first(), QStringLiteral("fetchWebData ") + response.failure);
    }
}

// Version files and pages are small: a body past 1 MiB is cut off at once, and the client takes in
// little more than that however much the server would send.
TEST_F(Web, PageBodiesAreCappedAtOneMebibyte)
{
    constexpr qint64 cap = 1 << 20;
    HttpFixture http;
    const struct {
        const char *path;
        qint64 length;  // negative: endless, chunked
        bool accepted;
    } cases[] = {
        {"/exact", cap, true},
        {"/over", cap + 1, false},
        {"/huge", 100 * cap, false},
        {"/endless", -1, false},
    };
    for (const auto &c : cases) {
        AppLogger::clear();
        http.stream(QString::fromLatin1(c.path), 200, c.length);
        const qint64 before = http.streamedBytes();
        const QString text = QCoro::waitFor(fetchWebData(http.url(QString::fromLatin1(c.path))));
        EXPECT_LT(http.streamedBytes() - before, cap + 16 * cap) << c.path;
        if (c.accepted) {
            EXPECT_EQ(text.size(), c.length) << c.path;
            EXPECT_TRUE(logMessages().isEmpty()) << c.path;
            continue;
        }
        EXPECT_TRUE(text.isEmpty()) << c.path;
        ASSERT_EQ(logMessages().size(), 1) << c.path;
        EXPECT_TRUE(logMessages().first().startsWith(QStringLiteral("fetchWebData error:"))) << c.path;
        EXPECT_TRUE(logMessages().first().contains(QString::number(cap))) << logMessages().first().toStdString();
    }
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
