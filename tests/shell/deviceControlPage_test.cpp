/*
 * Tests the manual channel page (DeviceControl) and the card buttons that open it and the channel
 * list. Each test registers emulated devices on named ports, shows a page as the root, clicks its
 * buttons, and waits for the emulator's received commands and for every port to close. The fixture
 * finds channel buttons by object name and tracks the page through a QPointer, so a destroyed page
 * reads as null.
 */
#include "shell/shellFixture.h"
#include "support/foregroundCommandsScope.h"

#include "channelList.h"
#include "common/widget/baseFrame.h"
#include "common/widget/filledButton.h"
#include "core/channelListLogic.h"
#include "deviceControl.h"
#include "deviceControlPage.h"

#include <QPushButton>

namespace {

class ManualChannelPage : public ShellFixture {
protected:
    // Labels come back in the order findChildren returns the buttons, so comparing them with an
    // ordered list also checks the order in which they were made.
    QStringList buttonLabels() const
    {
        QStringList labels;
        for (const FilledButton *button : page->findChildren<FilledButton *>())
            labels.append(button->text());
        return labels;
    }
    FilledButton *button(int channel) const
    {
        // Names are unpadded, e.g. channel 10 is "channelButton10"; a missing button gives null.
        return page->findChild<FilledButton *>(QStringLiteral("channelButton") + QString::number(channel));
    }

    // QPointer turns null once the page is destroyed, e.g. by stack.reset().
    QPointer<DeviceControl> page;
};

TEST_F(ManualChannelPage, OneButtonPerChannelEachSendingItsChannel)
{
    DeviceEmulator &device = ports().addDevice(QStringLiteral("COM4"));
    page = showRoot(new DeviceControl(QStringLiteral("COM4"), QStringLiteral("zorv-hollin")));
    EXPECT_EQ(page->frame()->title(), QStringLiteral("ZORV-HOLLIN(COM4)の操作"));
    EXPECT_EQ(buttonLabels(), (QStringList{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}));
    EXPECT_EQ(button(10)->size(), QSize(50, 50));
    // Left to right, in channel order.
    EXPECT_LT(button(1)->x(), button(2)->x());
    EXPECT_LT(button(9)->x(), button(10)->x());

    // Quick presses take their turns on the port: both reach the device, in the order pressed.
    QTest::mouseClick(button(10), Qt::LeftButton);
    QTest::mouseClick(button(3), Qt::LeftButton);
    // Requiring no open port as well as two commands means the second write has also finished and
    // let the port go.
    ASSERT_TRUE(waitUntil([&] { return device.receivedCommands().size() == 2 && ports().openPorts() == 0; }));
    // The channel number is sent as two digits, so button 3 sends "chlchg03;".
    EXPECT_EQ(device.receivedCommands(), (QList<QByteArray>{"chlchg10;", "chlchg03;"}));
}

TEST_F(ManualChannelPage, NoButtonsForANameOutsideTheCatalogueAndNothingShownForAnUnpluggedDevice)
{
    // No device is added on COM4 here, and a name outside the catalogue gets no channel buttons at
    // all.
    page = showRoot(new DeviceControl(QStringLiteral("COM4"), QStringLiteral("zorv-mystery")));
    EXPECT_EQ(buttonLabels(), QStringList{});

    DeviceEmulator &device = ports().addDevice(QStringLiteral("COM5"));
    device.unplug();
    page = showRoot(new DeviceControl(QStringLiteral("COM5"), QStringLiteral("zorv-corvel")));
    ASSERT_EQ(buttonLabels(), (QStringList{"1", "2"}));
    QTest::mouseClick(button(2), Qt::LeftButton);
    // The pause gives the write to the unplugged device time to fail before checking that nothing
    // arrived.
    QTest::qWait(50);
    EXPECT_EQ(device.receivedCommands(), QList<QByteArray>{});
    EXPECT_EQ(buttonLabels(), (QStringList{"1", "2"})) << "the page does not change";
    stack.reset();  // closing the page while a write may still run
    // The pause lets any write still pending finish after the page is gone.
    QTest::qWait(50);
}

// The card's two buttons open the two channel pages for its port and device.
TEST_F(ManualChannelPage, TheCardOpensBothChannelPages)
{
    ForegroundCommandsScope commands(QString(), QStringLiteral("true"));
    DeviceEmulator &device = ports().addDevice(QStringLiteral("COM6"));
    device.name = QStringLiteral("zorv-quillet");
    device.version = 25;
    QList<bool> loading;
    auto *card = showRoot(new DeviceCheck(QStringLiteral("COM6"), lookupPort(QStringLiteral("COM6")),
                                          [&](bool on) { loading.append(on); }));
    // The card calls the busy switch when identification ends, so the first entry in loading marks
    // the point where its buttons can be used.
    ASSERT_TRUE(waitUntil([&] { return !loading.isEmpty(); }));

    QTest::mouseClick(card->findChild<QPushButton *>(QStringLiteral("controlButton")), Qt::LeftButton);
    auto *control = qobject_cast<DeviceControl *>(stack->top());
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(control->address, QStringLiteral("COM6"));
    EXPECT_EQ(control->channelCount, 10);
    // Popping the control page makes sure the page opened by the next click is the one on top.
    stack->pop(control);

    QTest::mouseClick(card->findChild<QPushButton *>(QStringLiteral("autoChannelButton")), Qt::LeftButton);
    auto *channels = qobject_cast<ChannelList *>(stack->top());
    ASSERT_NE(channels, nullptr);
    EXPECT_EQ(channels->state()->address, QStringLiteral("COM6"));
    EXPECT_EQ(channels->state()->deviceName, QStringLiteral("zorv-quillet"));
    // The channel list counts as ready only once it is editable and no save is running.
    EXPECT_TRUE(waitUntil([&] { return channels->state()->editable && !channels->state()->saving(); }));
}

}  // namespace
