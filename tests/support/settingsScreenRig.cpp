/*
 * Drives a settings screen through a real window: the constructor shows a window whose only
 * content is a navigation stack with an empty root, then makes a DeviceSetting host page, which
 * open pushes. Each user action (click, choose, slider drag, key pick, dialog answer) ends in
 * settle, which runs pending events, waits for the screen's logic to settle and runs events again.
 * Widgets are found by object name among those visible within the window, and the screen is
 * reached through host, a QPointer that reads null once the page is deleted. finish, called once
 * by the destructor, lets the screen end before the window and ports go.
 */
#include "support/settingsScreenRig.h"

#include "support/firstLoad.h"
#include "support/portSteps.h"

#include "common/widget/dropdownItem.h"
#include "common/widget/navigationStack.h"
#include "common/widget/overlayLoading.h"
#include "common/widget/sliderTrack.h"
#include "common/widget/statusLine.h"
#include "common/widget/baseFrame.h"
#include "device/deviceSetting.h"
#include "device/settingScreens.h"
#include "keySelection.h"
#include "common/widget/widgetTestSupport.h"
#include "common/func/statusMessageTime.h"
#include "common/func/timeSource.h"
#include "i18n/localeSettings.h"

#include <QCoroTask>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

// The RP2354 screens are tried in a larger window than the first generation's.
QSize familyWindowSize(const QString &deviceName)
{
    // Used only when the test gives no window size.
    return FirstGenerationFirmware::covers(deviceName) ? QSize(1200, 720) : QSize(1500, 1000);
}

}  // namespace

SettingsScreenRig::SettingsScreenRig(EmulatedSerialBackend &ports, const QString &deviceName, const QString &direction,
                                     const QString &port, std::optional<QSize> windowSize,
                                     const std::optional<QString> &usbSerial)
    : portName(port), device(addModelDevice(ports, deviceName, port)), firmware(device, deviceName),
      window(std::make_unique<QWidget>()), _direction(direction)
{
    registerSettingScreens();
    device.name = deviceName;
    // Without a given serial the port keeps the one the backend gave it; an empty string is set as
    // given.
    if (usbSerial)
        device.info().usbSerial = *usbSerial;
    window->resize(windowSize.value_or(familyWindowSize(deviceName)));
    stack = new NavigationStack(window.get());
    auto *layout = new QVBoxLayout(window.get());
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(stack);
    // With an empty root below it, the pushed host page stands at depth 2, and leaving it brings
    // the depth back to 1, as leaveByBack checks.
    stack->setRoot(new QWidget);
    window->show();
    (void)QTest::qWaitForWindowExposed(window.get());
    // The host page is made but not shown; open pushes it.
    makeHost();
}

void SettingsScreenRig::makeHost()
{
    // Once this page is deleted host reads null, which openAgain and leaveByBack assert after
    // running deferred deletes.
    host = new DeviceSetting(device.name, _direction, portName);
    if (SettingPage *screen = page()) {
        // Each host page gets its own connection; statuses is not cleared here, so after openAgain
        // it holds the messages of both screens in order.
        QObject::connect(&screen->logic(), &SettingsLogic::statusChanged, [this](const QString &text) {
            if (text.isEmpty())
                return;
            statuses.append(text);
            statusTimes.append(monotonicMs());
        });
    }
}

void SettingsScreenRig::openAgain(bool wait)
{
    auto *back = host ? host->frame()->findChild<QWidget *>(QStringLiteral("backButton")) : nullptr;
    ASSERT_NE(back, nullptr);
    // Nothing waits for the screen's running operations here, unlike leaveByBack.
    tapOver(back);
    // Deferred deletes run now so the left host page is gone before a new one is made; the
    // assertion below needs host to be null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EQ(host, nullptr);
    makeHost();
    open(wait);
}

SettingsScreenRig::~SettingsScreenRig() { finish(); }

void SettingsScreenRig::finish()
{
    // The destructor calls this too, so a test that already finished does not tear down twice.
    if (_finished)
        return;
    _finished = true;
    // Whatever the screen still runs ends before the device goes: the test checks a clean end.
    if (SettingPage *screen = page())
        QCoro::waitFor(screen->logic().settled());
    // The stack, made with the window as parent, goes with it while the emulated device still
    // exists.
    window.reset();
    // Deletes queued during teardown run before the ports are waited on.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    letStepsOnPortsEnd({portName});  // pages opened from the screen may still talk to the device
}

void SettingsScreenRig::open(bool wait)
{
    stack->push<bool>(host.data());
    // The screen starts its first load when shown, so events run once for the push to take effect.
    QCoreApplication::processEvents();
    if (wait) {
        // Without wait the caller steps through the first load itself.
        settle();
        SettingPage *screen = page();
        ASSERT_NE(screen, nullptr);
        expectTheFirstLoadRead(screen->state(), statuses);
    }
}

void SettingsScreenRig::openUnchecked()
{
    // The same wait as open(true), without the first-load check.
    open(false);
    settle();
}

SettingPage *SettingsScreenRig::page() const
{
    // The screen is the body of the host's frame; a body of another type also gives null.
    return host ? qobject_cast<SettingPage *>(host->frame()->body()) : nullptr;
}

void SettingsScreenRig::settle()
{
    // Events run first so queued clicks reach the logic and start their operations, and again
    // afterwards so the widgets show the settled state.
    QCoreApplication::processEvents();
    if (SettingPage *screen = page())
        QCoro::waitFor(screen->logic().settled());
    QCoreApplication::processEvents();
}

QWidget *SettingsScreenRig::shown(const QString &objectName) const
{
    // The pages under the top one are hidden; the dialogs stand on the window.
    QWidget *found = nullptr;
    // The last visible match in findChildren order wins; visibility is judged relative to the
    // window, so widgets on hidden pages are skipped.
    for (QWidget *w : window->findChildren<QWidget *>(objectName)) {
        if (w->isVisibleTo(window.get()))
            found = w;
    }
    return found;
}

SettingKeyButton *SettingsScreenRig::keyButton(const QString &key) const
{
    // Key buttons carry the object name "key:" followed by the key; a shown widget of another type
    // gives null.
    return qobject_cast<SettingKeyButton *>(shown(QStringLiteral("key:") + key));
}

QString SettingsScreenRig::keyText(const QString &key) const
{
    const SettingKeyButton *button = keyButton(key);
    return button ? button->text() : QStringLiteral("<none>");
}

void SettingsScreenRig::click(const QString &objectName)
{
    QWidget *w = shown(objectName);
    // A missing widget fails the test without stopping it, so later checks still report.
    if (!w) {
        ADD_FAILURE() << objectName.toStdString() << " is not on show";
        return;
    }
    QTest::mouseClick(w, Qt::LeftButton);
    settle();
}

QWidget *SettingsScreenRig::tapOver(const QWidget *target)
{
    // The target's centre is mapped into window coordinates and childAt takes the topmost widget
    // there, so a layer over the target gets the click instead.
    const QPoint at = target->mapTo(window.get(), target->rect().center());
    QWidget *hit = window->childAt(at);
    if (!hit) {
        ADD_FAILURE() << "nothing stands where the widget is";
        return nullptr;
    }
    // The point is mapped back into the hit widget's own coordinates.
    QTest::mouseClick(hit, Qt::LeftButton, {}, hit->mapFrom(window.get(), at));
    return hit;
}

void SettingsScreenRig::leaveByBack()
{
    auto *back = host ? host->frame()->findChild<QWidget *>(QStringLiteral("backButton")) : nullptr;
    ASSERT_NE(back, nullptr);
    // Taken before the tap, while the screen still exists; waiting on it afterwards lets
    // operations the screen started run to their end without it.
    QCoro::Task<> done = page()->logic().settled();
    const QWidget *hit = tapOver(back);
    // The message names the class of whatever took the tap instead, such as a busy layer.
    EXPECT_TRUE(hit == back || back->isAncestorOf(hit)) << (hit ? hit->metaObject()->className() : "nothing");
    // Only the empty root is left on the stack.
    EXPECT_EQ(stack->depth(), 1);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(host, nullptr);
    QCoro::waitFor(std::move(done));
    QCoreApplication::processEvents();
}

void SettingsScreenRig::clickFile(int row)
{
    auto *list = qobject_cast<QListWidget *>(shown(QStringLiteral("presetList")));
    ASSERT_NE(list, nullptr);
    ASSERT_LT(row, list->count());
    const QRect place = list->visualItemRect(list->item(row));
    // The click lands at the row's centre in the viewport, where visualItemRect places it; no
    // settle follows, so what a selection starts is left to the caller.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, place.center());
}

void SettingsScreenRig::doubleClickFile(int row, bool wait)
{
    auto *list = qobject_cast<QListWidget *>(shown(QStringLiteral("presetList")));
    ASSERT_NE(list, nullptr);
    ASSERT_LT(row, list->count());
    const QRect place = list->visualItemRect(list->item(row));
    // A single click first selects the row, then the double click opens it.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, place.center());
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, place.center());
    if (wait)
        settle();
}

void SettingsScreenRig::choose(const QString &dropdownName, const QString &item)
{
    auto *dropdown = qobject_cast<DropdownItem *>(shown(dropdownName));
    if (!dropdown) {
        ADD_FAILURE() << dropdownName.toStdString() << " is not on show";
        return;
    }
    // The item is found by its text among the drop-down's items; -1 fails the test.
    const int index = int(dropdown->fields().items.indexOf(item));
    ASSERT_GE(index, 0) << item.toStdString() << " is no item of " << dropdownName.toStdString();
    emit dropdown->activated(index);  // what a choice in its menu sends
    settle();
}

QString SettingsScreenRig::label(const QString &objectName) const
{
    const auto *l = qobject_cast<QLabel *>(shown(objectName));
    return l ? l->text() : QStringLiteral("<none>");
}

std::optional<QString> SettingsScreenRig::dropdownValue(const QString &dropdownName) const
{
    auto *dropdown = qobject_cast<DropdownItem *>(shown(dropdownName));
    // A drop-down with no current item reads as none, as does one not on show.
    if (!dropdown || dropdown->currentIndex() < 0)
        return std::nullopt;
    return dropdown->currentText();
}

SliderTrack *SettingsScreenRig::slider(const QString &sliderName) const
{
    return qobject_cast<SliderTrack *>(shown(sliderName));
}

void SettingsScreenRig::pressSlider(const QString &sliderName, double value)
{
    SliderTrack *track = slider(sliderName);
    ASSERT_NE(track, nullptr) << sliderName.toStdString() << " is not on show";
    // positionOf gives the x of the value on the track; at half the track's height the press lands
    // on the track itself.
    QTest::mousePress(track, Qt::LeftButton, {}, QPoint(track->positionOf(value), track->height() / 2));
}

void SettingsScreenRig::moveSlider(const QString &sliderName, double value)
{
    SliderTrack *track = slider(sliderName);
    ASSERT_NE(track, nullptr) << sliderName.toStdString() << " is not on show";
    QTest::mouseMove(track, QPoint(track->positionOf(value), track->height() / 2));
}

void SettingsScreenRig::releaseSlider(const QString &sliderName)
{
    SliderTrack *track = slider(sliderName);
    ASSERT_NE(track, nullptr) << sliderName.toStdString() << " is not on show";
    // Released at the track's current value, where the drag left the thumb, then the change
    // settles.
    QTest::mouseRelease(track, Qt::LeftButton, {}, QPoint(track->positionOf(track->value()), track->height() / 2));
    settle();
}

void SettingsScreenRig::pickKey(const QString &key, const std::optional<QString> &keyString)
{
    click(QStringLiteral("key:") + key);
    // The picker is pushed on the stack; waitUntil runs events until it is on top, or the test
    // fails.
    if (!waitUntil([this] { return qobject_cast<KeySelection *>(stack->top()) != nullptr; })) {
        ADD_FAILURE() << "no key picker for " << key.toStdString();
        return;
    }
    auto *picker = qobject_cast<KeySelection *>(stack->top());
    // The picker must start from the key the screen's state holds for that key.
    EXPECT_EQ(picker->initialKey, page()->state().keys.value(key));
    if (keyString)
        picker->setKey(*keyString);
    click(keyString ? QStringLiteral("okButton") : QStringLiteral("cancelButton"));
    // Events run once so the picker's answer reaches the screen before settle waits.
    QCoreApplication::processEvents();
    settle();
}

void SettingsScreenRig::answerText(const std::optional<QString> &text)
{
    if (!waitUntil([this] { return shown(QStringLiteral("dialogTextField")) != nullptr; })) {
        ADD_FAILURE() << "no text dialog";
        return;
    }
    // Without a text the field is left as it is and the dialog is cancelled.
    if (text)
        qobject_cast<QLineEdit *>(shown(QStringLiteral("dialogTextField")))->setText(*text);
    click(text ? QStringLiteral("dialogOkButton") : QStringLiteral("dialogCancelButton"));
    settle();
}

void SettingsScreenRig::answerQuestion(bool yes)
{
    if (!waitUntil([this] { return shown(QStringLiteral("generalDialog")) != nullptr; })) {
        ADD_FAILURE() << "no question";
        return;
    }
    // The yes/no question uses the same button names as the text dialog.
    click(yes ? QStringLiteral("dialogOkButton") : QStringLiteral("dialogCancelButton"));
    settle();
}

qsizetype SettingsScreenRig::stepStatusIndex() const
{
    // The read error comes back once after a message: one return at most to leave out.
    const qsizetype last = statuses.size() - 1;
    // A tenth is taken off the scaled message time so a return that comes slightly early still
    // counts: were that time 3000 ms, a read error at least 2700 ms after the message before it is
    // left out, and the index points at that message.
    const qint64 messageTime = scaledMs(statusMessageSeconds * 1000) * 9 / 10;
    // last > 0 keeps a lone message from ever counting as a return; with no messages last is -1
    // and -1 is returned.
    const bool returned = last > 0 && statuses.at(last) == texts().main2.readError
                          && statusTimes.at(last) - statusTimes.at(last - 1) >= messageTime;
    return returned ? last - 1 : last;
}

QString SettingsScreenRig::stepStatus() const
{
    const qsizetype at = stepStatusIndex();
    return at >= 0 ? statuses.at(at) : QStringLiteral("<none>");
}

QString SettingsScreenRig::status() const
{
    // In the page, or in the strip at the foot of its frame's scroll area on a page taller than the window.
    const auto *line = page() ? host->findChild<StatusLine *>(QStringLiteral("statusLine")) : nullptr;
    // Searched under the host rather than the page so the strip in the frame counts; with no
    // screen, or no status line, the text is "<no screen>".
    return line ? line->text() : QStringLiteral("<no screen>");
}

bool SettingsScreenRig::busy() const
{
    // Only the first OverlayLoading under the window is checked; one that exists but is hidden is
    // not busy.
    const auto *overlay = window->findChild<OverlayLoading *>();
    return overlay && overlay->isVisible();
}

// sent() filtered by deviceChanges, the same rule the logic rig applies.
QList<QByteArray> SettingsScreenRig::writes() const { return deviceChanges(sent()); }
