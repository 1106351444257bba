#pragma once

#include "support/fakePlatform.h"
#include "support/httpFixture.h"
#include "support/linkFixture.h"

#include "common/func/appSettings.h"
#include "common/func/webAccess.h"
#include "common/theme/displayMode.h"
#include "common/widget/navigationStack.h"
#include "i18n/localeSettings.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <memory>

// The shell's screens against emulated ports, the loopback web site, fake tray and window host, a
// settings file and a working folder of their own, all starting from the defaults.
class ShellFixture : public LinkFixture {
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
        stack.reset();
        resetProcessSettings();
        setMakerSiteBaseForTests(QString());
        AppSettings::useFileForTests(QString());
        QDir::setCurrent(previousFolder);
        LinkFixture::TearDown();
    }
    static void resetProcessSettings()
    {
        setDisplayMode(0);
        setDeepSeekMode(0);
        setTaskTrayMode(0);
        LocaleSettings::instance().setLocale(AppLocale::en);
    }

    // Shows `root` as the root page of a window-sized navigation stack.
    template <typename Page>
    Page *showRoot(Page *root)
    {
        stack = std::make_unique<NavigationStack>();
        stack->setRoot(root);
        stack->resize(1200, 720);
        stack->show();
        return root;
    }

    // Runs the event loop until the condition holds (or the nominal time has passed).
    static bool waitUntil(const std::function<bool()> &done, int nominalMs = 20000)
    {
        return QTest::qWaitFor(done, int(nominalMs * scale) + 1000);
    }

    QString fileInWork(const QString &path) const { return work.filePath(path); }

    QTemporaryDir work;
    QString previousFolder;
    HttpFixture http;
    FakePlatformScope platform;
    std::unique_ptr<NavigationStack> stack;
};
