/*
 * Hosts an RP2354 model's settings screen in a real window on an emulated Pico2 port and drives it
 * as a user would. The constructor builds a window whose navigation stack has an empty root and
 * creates the DeviceSetting host, and open() pushes that host. Lookups go through shown(), which
 * finds widgets by object name among those visible on the top of the stack. Clicks and drags send
 * real mouse input, and choose() emits the signal a menu sends.
 */
#include "support/rp2354ScreenRig.h"

#include "common/widget/dropdownItem.h"
#include "common/widget/navigationStack.h"
#include "common/widget/overlayLoading.h"
#include "common/widget/sliderTrack.h"
#include "common/widget/statusLine.h"
#include "common/widget/baseFrame.h"
#include "device/deviceSetting.h"
#include "device/device_registry.h"
#include "device/settingScreens.h"

#include <QCoroTask>
#include <QListWidget>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

Rp2354ScreenRig::Rp2354ScreenRig(EmulatedSerialBackend &ports, const QString &deviceName, const QString &direction,
                                 const QString &port, QSize windowSize)
    : device(ports.addDevice(port, QStringLiteral("Raspberry Pi"), QStringLiteral("Pico2"))),
      firmware(device, *DeviceRegistry::get(deviceName)), window(std::make_unique<QWidget>())
{
    registerSettingScreens();
    device.name = deviceName;
    window->resize(windowSize);
    stack = new NavigationStack(window.get());
    auto *layout = new QVBoxLayout(window.get());
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(stack);
    // The empty root stays below, and open() pushes the host above it.
    stack->setRoot(new QWidget);
    window->show();
    (void)QTest::qWaitForWindowExposed(window.get());
    host = new DeviceSetting(deviceName, direction, port);
}

Rp2354ScreenRig::~Rp2354ScreenRig()
{
    // Whatever the screen still runs ends before the device goes: the test checks a clean end.
    if (Rp2354SettingPage *screen = page())
        QCoro::waitFor(screen->logic().settled());
    // Deleting the window takes the stack and its pages with it, and deferred deletes are flushed
    // while the device still exists.
    window.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void Rp2354ScreenRig::open(bool wait)
{
    stack->push<bool>(host.data());
    // Lets the pushed page be built and shown before the optional wait for its loads.
    QCoreApplication::processEvents();
    if (wait)
        settle();
}

Rp2354SettingPage *Rp2354ScreenRig::page() const
{
    // Null when there is no host or when its frame's body is some other widget.
    return host ? qobject_cast<Rp2354SettingPage *>(host->frame()->body()) : nullptr;
}

void Rp2354ScreenRig::settle()
{
    // Events are pumped before the wait, so work queued by the last action starts, and after it,
    // so the settled results reach the widgets.
    QCoreApplication::processEvents();
    if (Rp2354SettingPage *screen = page())
        QCoro::waitFor(screen->logic().settled());
    QCoreApplication::processEvents();
}

QWidget *Rp2354ScreenRig::shown(const QString &objectName) const
{
    QWidget *top = stack->top();
    QWidget *found = nullptr;
    // Hidden widgets are skipped; when several visible ones share the name, the last in
    // findChildren order wins.
    for (QWidget *w : top->findChildren<QWidget *>(objectName)) {
        if (w->isVisibleTo(top))
            found = w;
    }
    return found;
}

Rp2354KeyButton *Rp2354ScreenRig::keyButton(const QString &key) const
{
    return qobject_cast<Rp2354KeyButton *>(shown(QStringLiteral("key:") + key));
}

QString Rp2354ScreenRig::keyText(const QString &key) const
{
    const Rp2354KeyButton *button = keyButton(key);
    return button ? button->text() : QStringLiteral("<none>");
}

void Rp2354ScreenRig::click(const QString &objectName)
{
    QWidget *w = shown(objectName);
    if (!w) {
        // This is a non-fatal failure: the helper returns and the test goes on to its later
        // checks.
        ADD_FAILURE() << objectName.toStdString() << " is not on show";
        return;
    }
    QTest::mouseClick(w, Qt::LeftButton);
}

void Rp2354ScreenRig::clickFile(int row)
{
    auto *list = qobject_cast<QListWidget *>(shown(QStringLiteral("presetList")));
    // An ASSERT_ in a helper returns from the helper only, and the calling test keeps running.
    ASSERT_NE(list, nullptr);
    ASSERT_LT(row, list->count());
    const QRect place = list->visualItemRect(list->item(row));
    // visualItemRect is in viewport coordinates, so the click goes to the viewport at the item's
    // centre.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, place.center());
}

void Rp2354ScreenRig::doubleClickFile(int row)
{
    auto *list = qobject_cast<QListWidget *>(shown(QStringLiteral("presetList")));
    ASSERT_NE(list, nullptr);
    ASSERT_LT(row, list->count());
    const QRect place = list->visualItemRect(list->item(row));
    // Clicks once first, so the item is current before the double click reaches it.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, place.center());
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, place.center());
}

void Rp2354ScreenRig::choose(const QString &dropdownName, const QString &item)
{
    auto *dropdown = qobject_cast<DropdownItem *>(shown(dropdownName));
    if (!dropdown) {
        ADD_FAILURE() << dropdownName.toStdString() << " is not on show";
        return;
    }
    const int index = int(dropdown->fields().items.indexOf(item));
    // indexOf gives -1 for an unknown item, and the assert reports that with both names.
    ASSERT_GE(index, 0) << item.toStdString() << " is no item of " << dropdownName.toStdString();
    emit dropdown->activated(index);  // what a choice in its menu sends
}

std::optional<QString> Rp2354ScreenRig::dropdownValue(const QString &dropdownName) const
{
    auto *dropdown = qobject_cast<DropdownItem *>(shown(dropdownName));
    // A negative current index means nothing is chosen, and that gives nullopt rather than an
    // empty text.
    if (!dropdown || dropdown->currentIndex() < 0)
        return std::nullopt;
    return dropdown->currentText();
}

void Rp2354ScreenRig::drag(const QString &sliderName, const QList<double> &values)
{
    auto *slider = qobject_cast<SliderTrack *>(shown(sliderName));
    if (!slider || values.isEmpty()) {
        ADD_FAILURE() << sliderName.toStdString() << " is not on show";
        return;
    }
    // Press at the first value, move through the rest, and release at the last, all on the
    // slider's middle row. With values {0, 50}, the press lands at positionOf(0) and the release
    // at positionOf(50).
    const int y = slider->height() / 2;
    QTest::mousePress(slider, Qt::LeftButton, {}, QPoint(slider->positionOf(values.first()), y));
    for (qsizetype i = 1; i < values.size(); ++i)
        QTest::mouseMove(slider, QPoint(slider->positionOf(values[i]), y));
    QTest::mouseRelease(slider, Qt::LeftButton, {}, QPoint(slider->positionOf(values.last()), y));
}

QString Rp2354ScreenRig::status() const
{
    const auto *line = page() ? page()->findChild<StatusLine *>(QStringLiteral("statusLine")) : nullptr;
    // "<no screen>" tells a missing page apart from an empty status line.
    return line ? line->text() : QStringLiteral("<no screen>");
}

bool Rp2354ScreenRig::busy() const
{
    const auto *overlay = window->findChild<OverlayLoading *>();
    // A loading overlay that exists but is hidden does not count as busy.
    return overlay && overlay->isVisible();
}

QList<QByteArray> Rp2354ScreenRig::writes() const { return deviceChanges(sent()); }
