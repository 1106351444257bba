#pragma once

#include "support/waitUntil.h"
#include "support/httpFixture.h"
#include "support/linkFixture.h"

#include "common/func/appSettings.h"
#include "common/func/webAccess.h"
#include "i18n/localeSettings.h"

#include <algorithm>
#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

// Emulated ports, the maker's site on the loopback web server, a settings file and a working
// folder of their own, all starting from the defaults: what the program's web and file routines
// need, without a screen.
class SiteFixture : public LinkFixture {
protected:
    void SetUp() override
    {
        LinkFixture::SetUp();
        previousFolder = QDir::currentPath();
        QDir::setCurrent(work.path());
        AppSettings::useFileForTests(work.filePath(QStringLiteral("settings.ini")));
        setMakerSiteBaseForTests(http.base());
        resetProcessSettings();
    }
    void TearDown() override
    {
        resetProcessSettings();
        setMakerSiteBaseForTests(QString());
        AppSettings::useFileForTests(QString());
        QDir::setCurrent(previousFolder);
        LinkFixture::TearDown();
    }
    static void resetProcessSettings()
    {
        setDeepSeekMode(0);
        setTaskTrayMode(0);
        LocaleSettings::instance().setLocale(AppLocale::en);
    }

    // Runs the event loop until the condition holds (or the nominal time has passed, and never less
    // than a test waits for what must come).
    static bool waitUntil(const std::function<bool()> &done, int nominalMs = 20000)
    {
        return QTest::qWaitFor(done, std::max(int(nominalMs * scale) + 1000, conditionWaitMs));
    }

    QString fileInWork(const QString &path) const { return work.filePath(path); }

    QTemporaryDir work;
    QString previousFolder;
    HttpFixture http;
};
