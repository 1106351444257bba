#pragma once

#include "support/waitUntil.h"
#include "support/linkFixture.h"
#include "support/stickFirmware.h"

#include "common/func/backgroundStep.h"
#include "common/widget/iconButton.h"
#include "common/widget/sliderDebounce.h"
#include "common/widget/sliderTrack.h"
#include "common/widget/navigationStack.h"
#include "core/screenParams.h"

#include <algorithm>
#include <QPushButton>
#include <QTest>

#include <functional>
#include <memory>

// A settings screen stand-in at the root of a navigation stack, holding the parameter map that
// the pages it opens read and change, against emulated devices at a tenth of real time.
class EditorPageFixture : public LinkFixture {
protected:
    struct Screen : QWidget {
        ParamMap params;
    };

    void SetUp() override
    {
        LinkFixture::SetUp();
        stack = std::make_unique<NavigationStack>();
        screen = new Screen;
        stack->setRoot(screen);
        stack->resize(1200, 720);
        stack->show();
    }
    void TearDown() override
    {
        stack.reset();
        LinkFixture::TearDown();
    }

    // The screen's check of the device on the port: false once another device is there.
    ScreenParams screenParams() const
    {
        return ScreenParams(screen, screen->params, [this] { return deviceOnPortIsRead; });
    }
    // Pushes the page as a screen does, without waiting for it.
    template <typename Page>
    Page *open(Page *page)
    {
        startWithoutWaiting(stack->push<bool>(page));
        return page;
    }
    // The user goes back; the page is gone once the event loop has run.
    void closeTop()
    {
        stack->pop(stack->top());
        QTest::qWait(1);
    }

    // A device of the given model on "COM1" (four-digit registers unless told otherwise).
    DeviceEmulator &plug(const QString &name, int addressDigits = 4)
    {
        DeviceEmulator &device = ports().addDevice(QStringLiteral("COM1"));
        device.name = name;
        device.addressDigits = addressDigits;
        return device;
    }

    template <typename W>
    static W *part(const QWidget *page, const QString &name)
    {
        return page->findChild<W *>(name);
    }
    static void click(const QWidget *page, const QString &name)
    {
        QPushButton *button = part<QPushButton>(page, name);
        ASSERT_NE(button, nullptr) << name.toStdString();
        QTest::mouseClick(button, Qt::LeftButton);
    }

    // A press on the slider's track where the value lies, as a user's; the value goes out after
    // the slider's pause.
    static void moveTo(SliderDebounce *slider, double value)
    {
        auto *track = slider->findChild<SliderTrack *>(QStringLiteral("sliderTrack"));
        QTest::mouseClick(track, Qt::LeftButton, {}, QPoint(track->positionOf(value), track->height() / 2));
    }
    static void stepUp(SliderDebounce *slider)
    {
        QTest::mouseClick(slider->findChild<IconButton *>(QStringLiteral("sliderPlus")), Qt::LeftButton);
    }

    // Runs the event loop until the condition holds or the nominal time has passed, with ten
    // seconds more for a machine so busy that the steps themselves run late.
    static bool waitUntil(const std::function<bool()> &done, int nominalMs = 20000)
    {
        return QTest::qWaitFor(done, std::max(int(nominalMs * scale) + 10000, conditionWaitMs));
    }
    // Commands the device received that are not in the given set of queries.
    static QList<QByteArray> writesOf(const DeviceEmulator &device, const QList<QByteArray> &queries)
    {
        QList<QByteArray> writes;
        for (const QByteArray &command : device.receivedCommands()) {
            if (!queries.contains(command))
                writes.append(command);
        }
        return writes;
    }

    std::unique_ptr<NavigationStack> stack;
    Screen *screen = nullptr;
    bool deviceOnPortIsRead = true;
};
