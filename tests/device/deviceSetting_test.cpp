/*
 * Tests how a device setting page is assembled. The frame's title is the device name in upper
 * case. Its body is the screen built by the view factory registered for the model, or a "None"
 * text when the name is not in the catalogue or the factory returns null. Factories live in a
 * process-wide registry, so RegisteredViewTest puts an empty factory back after each test.
 */
#include "device/deviceSetting.h"

#include "common/widget/baseFrame.h"
#include "device/device_profile_builders.h"
#include "support/qtPrinters.h"

#include <QLabel>

#include <gtest/gtest.h>

namespace {

QString shownText(const DeviceSetting &page)
{
    // A body that is not a label produces a marker text, so an expected "None" fails visibly when
    // a real screen was built instead.
    const auto *label = qobject_cast<const QLabel *>(page.frame()->body());
    return label ? label->text() : QStringLiteral("<not a text>");
}

TEST(DeviceSettingTest, ShowsNoneUnderTheUpperCaseNameWithoutAScreen)
{
    // A name outside the catalogue has no screen (a catalogue model whose builder gives nothing: below).
    DeviceSetting page(QStringLiteral("zorv-unknown"), QStringLiteral("std"), QStringLiteral("/dev/ttyACM0"));
    EXPECT_EQ(page.frame()->title(), QStringLiteral("ZORV-UNKNOWN"));
    EXPECT_EQ(shownText(page), QStringLiteral("None"));
}

class RegisteredViewTest : public ::testing::Test {
protected:
    // An empty factory is registered so later tests in the process find no Quillet screen.
    void TearDown() override { registerViewFactory(QStringLiteral("QuilletView"), {}); }
};

TEST_F(RegisteredViewTest, TheModelScreenGetsTheCardsValuesUnchanged)
{
    QStringList received;
    registerViewFactory(QStringLiteral("QuilletView"),
                        [&](const QString &name, const QString &direction, const QString &address) {
                            // The arguments are captured so the test can show the page passes
                            // name, direction and address on unchanged.
                            received = {name, direction, address};
                            auto *view = new QWidget;
                            view->setObjectName(QStringLiteral("quilletScreen"));
                            return view;
                        });

    DeviceSetting page(QStringLiteral("zorv-quillet"), QStringLiteral("lh"), QStringLiteral("COM7"));

    EXPECT_EQ(received, (QStringList{QStringLiteral("zorv-quillet"), QStringLiteral("lh"), QStringLiteral("COM7")}));
    EXPECT_EQ(page.frame()->body()->objectName(), QStringLiteral("quilletScreen"));
    EXPECT_EQ(page.frame()->title(), QStringLiteral("ZORV-QUILLET"));
}

TEST_F(RegisteredViewTest, ABuilderThatGivesNothingShowsNone)
{
    registerViewFactory(QStringLiteral("QuilletView"),
                        [](const QString &, const QString &, const QString &) -> QWidget * { return nullptr; });

    DeviceSetting page(QStringLiteral("zorv-quillet"), QStringLiteral("rh"), QStringLiteral("COM7"));

    EXPECT_EQ(shownText(page), QStringLiteral("None"));
}

}  // namespace
