/*
 * Lays out this model's key buttons in two rows. The upper row has five top-aligned columns of
 * numbered keys, whose top margins depend on the device's hand so the columns stagger. The lower
 * row holds the face, wheel and direction key groups. The constructor hands the finished key area
 * to buildSettingPage.
 */
#include "device/quillet2Setting.h"

#include "common/widget/laidOut.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {

// Key names from top to bottom, and the column's top margin in pixels for a right-hand and a
// left-hand device.
struct NumberedColumn {
    QStringList keys;
    int rightHandOffset;
    int leftHandOffset;
};

// For example the column with "9" and "14" starts 60 px down for the right hand and 75 px for the
// left, while the second column starts at 0 for both.
const NumberedColumn numberedColumns[] = {
    {{"1", "5", "10"}, 10, 20},
    {{"2", "6", "11", "15"}, 0, 0},
    {{"3", "7", "12", "16"}, 10, 30},
    {{"4", "8", "13"}, 20, 40},
    {{"9", "14"}, 60, 75},
};

}  // namespace

Quillet2View::Quillet2View(QString deviceName, QString direction, QString address, QWidget *parent)
    : Rp2354SettingPage(std::move(deviceName), std::move(direction), std::move(address), parent)
{
    buildSettingPage(_buildKeyLayout());
}

QWidget *Quillet2View::_buildKeyLayout()
{
    auto *area = new QWidget;
    area->setObjectName(QStringLiteral("keyArea"));
    auto *column = laidOut<QVBoxLayout>(area);
    column->addWidget(_buildKeysTab(), 0, Qt::AlignLeft);
    return area;
}

// Only the columns' offsets change with the hand; nothing is mirrored.
QWidget *Quillet2View::_buildKeysTab()
{
    // Any direction other than "rh" takes the left-hand offsets.
    const bool rightHand = direction == QLatin1String("rh");
    auto *tab = new QWidget;
    auto *blocks = new QVBoxLayout(tab);
    blocks->setContentsMargins(0, 0, 10, 0);
    blocks->setSpacing(12);

    auto *numbered = new QHBoxLayout;
    numbered->setSpacing(4);
    for (const NumberedColumn &c : numberedColumns) {
        QWidget *keys = keyColumn(c.keys);
        // The offset is the top margin of the column's own layout; adding the column with AlignTop
        // keeps it from being centred, so the margin alone sets the stagger.
        keys->layout()->setContentsMargins(0, rightHand ? c.rightHandOffset : c.leftHandOffset, 0, 0);
        numbered->addWidget(keys, 0, Qt::AlignTop);
    }
    numbered->addStretch(1);
    blocks->addLayout(numbered);

    auto *lower = new QHBoxLayout;
    lower->setSpacing(12);
    QWidget *face = keyColumn({"P2", "A", "B", "X", "Y"}, {KeyColour::green, 140, 35});
    // P1 is appended to the face column's own layout in its own colour, so it sits under the five
    // green keys.
    face->layout()->addWidget(keyButton("P1", {KeyColour::blueGrey, 140, 35}));
    lower->addWidget(face, 0, Qt::AlignTop);
    lower->addWidget(keyColumn({"P3", "Up1", "Down1", "Up2", "Down2", "Up3", "Down3"}, {KeyColour::purple, 150, 35}),
                     0, Qt::AlignTop);
    lower->addWidget(keyColumn({"Fwd", "Left", "Bwd", "Right"}, {KeyColour::orange, 150, 35}), 0, Qt::AlignTop);
    lower->addStretch(1);
    blocks->addLayout(lower);
    return tab;
}
