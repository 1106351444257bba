#pragma once

#include <QByteArray>
#include <QCoroTask>
#include <QString>

#include <functional>
#include <memory>

class QNetworkAccessManager;

// The program's few dealings with the web and the file system.

// The maker's web site: one place for its address. Tests point it at a local server.
QString makerSiteBase();
void setMakerSiteBaseForTests(const QString &base);  // empty restores the real site
QString makerSiteUrl(const QString &path);           // path begins with "/"

// The network client of one GET, made for it and ended with it. Tests give a client whose replies
// they script, to show what the program makes of a reply no real server gives on cue.
using WebClientMaker = std::function<std::unique_ptr<QNetworkAccessManager>()>;
void setWebClientMakerForTests(WebClientMaker make);  // empty restores the real client

// How long each stage of one GET may take (nominal milliseconds, scaled by the time source) and how
// large its body may grow. Without an overall limit: opening the request (connecting and sending it),
// the response head after that, and the body after the head each have their own limit. With one, the
// whole response must arrive within it.
struct WebLimits {
    int connectMs = 3000;
    int headMs = 3000;
    int bodyMs = 5000;
    int overallMs = 0;
    qint64 bodyCap = qint64(1) << 20;  // decoded; past this the request is cut off and fails
};

struct WebResponse {
    bool complete = false;  // the whole body arrived, decoded (a compressed stream ended), within the cap
    int status = 0;         // HTTP status, 0 when none came
    QByteArray body;
    QString failure;        // when not complete: the kind and cause, such as "timeout:... (address)"
};
QCoro::Task<WebResponse> webGet(QString address, WebLimits limits = {});

// The response body as text, whatever the status; "" on any failure, with one line in the log.
QCoro::Task<QString> fetchWebData(QString address);
// Hands the address to the system's URL opener; false (and "Could not launch " + address on the
// console) when it could not.
QCoro::Task<bool> webAccess(QString address);
// The working folder, without a closing separator.
QString getCurrentFolder();
// The whole file as UTF-8 text; "" when it does not exist.
QCoro::Task<QString> ReadFile(QString path);
