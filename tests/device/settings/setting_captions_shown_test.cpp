// The words beside each setting's control on the page are that setting's own: the three-digit bars
// name each drop-down by its label, and the strip of the other models names its mode and keyboard
// layout drop-downs.
#include "setting_page_fixture.h"

namespace {

class SettingCaptionsShown : public SettingPageFixture {};

// The label's text on the page, "" when it is not shown.
QString labelText(const SettingsScreenRig &rig, const char *name)
{
    const auto *label = qobject_cast<const QLabel *>(rig.shown(QString::fromLatin1(name)));
    return label ? label->text() : QString();
}

TEST_F(SettingCaptionsShown, EachBarsDropdownHasItsOwnSettingsWords)
{
    auto rig = rigFor(QStringLiteral("zorv-varrin"));
    rig->open();
    ASSERT_NE(rig->page(), nullptr);
    const std::pair<const char *, const char *> labels[] = {
        {"ledConditionLabel", "LED Condition"},
        {"keyboardLayoutLabel", "Keyboard Layout"},
        {"modeLabel", "Mode"},
        {"scrollSpeedLabel", "Scroll Speed\nwhen wheel emulation"},
    };
    for (const auto &[name, words] : labels)
        EXPECT_EQ(labelText(*rig, name), QString::fromUtf8(words)) << name;
}

TEST_F(SettingCaptionsShown, TheStripNamesItsModeAndLayoutDropdowns)
{
    auto rig = rigFor(QStringLiteral("zorv-hollin"));
    rig->open();
    ASSERT_NE(rig->page(), nullptr);
    QWidget *strip = rig->shown(QStringLiteral("conditionPanel"));
    ASSERT_NE(strip, nullptr);
    // Each drop-down's words are the label on its left, on its line.
    auto wordsBeside = [strip](const char *dropdown) {
        const QWidget *control = strip->findChild<QWidget *>(QString::fromLatin1(dropdown));
        if (!control || !control->isVisibleTo(strip))
            return QString();
        const QRect at(control->mapTo(strip, QPoint(0, 0)), control->size());
        QString nearest;
        int distance = std::numeric_limits<int>::max();
        for (const QLabel *label : strip->findChildren<QLabel *>()) {
            const QRect place(label->mapTo(strip, QPoint(0, 0)), label->size());
            if (!label->isVisibleTo(strip) || place.right() > at.left() || place.bottom() < at.top()
                || place.top() > at.bottom())
                continue;
            if (at.left() - place.right() < distance) {
                distance = at.left() - place.right();
                nearest = label->text();
            }
        }
        return nearest;
    };
    EXPECT_EQ(wordsBeside("modeDropdown"), QStringLiteral("Mode"));
    EXPECT_EQ(wordsBeside("keyboardDropdown"), QStringLiteral("Keyboard Layout"));
}

}  // namespace
