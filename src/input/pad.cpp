/*
 * Builds the gamepad tab from padPanelData for the device's model, read once in the constructor.
 * Its centre is a fixed-size pad picture, with captions and key buttons placed at absolute points
 * on it. Under the picture come the stick-change line, when the data has one, and the X-Input note
 * with a button that opens a how-to video. On models whose data sets additional, a right column
 * adds the extra buttons and a second hat switch.
 */
#include "input/pad.h"

#include "common/func/picture.h"
#include "common/theme/appTheme.h"
#include "common/widget/filledButton.h"
#include "common/widget/tn.h"
#include "common/widget/webPage.h"
#include "i18n/localeSettings.h"
#include "input/core/padPanelData.h"
#include "input/keyButton.h"
#include "input/keyLines.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

const QColor pictureCaption(0xFF424242); // dark grey on the light picture, whatever the display mode

QWidget *picture(const PadPanelData &data, const KeyCallback &onKey, const ParamMap &params, QWidget *parent)
{
    // The picture size is rounded to whole pixels. setScaledContents then stretches the image to
    // that size, whatever the image's own size is.
    const QSize size = data.pictureSize.toSize();
    auto *pad = new QLabel(parent);
    pad->setObjectName(QStringLiteral("padPicture"));
    pad->setFixedSize(size);
    pad->setScaledContents(true);
    pad->setPixmap(loadPicture(QStringLiteral(":/asset/img/pad.png")));
    // Captions and buttons are children of the label, outside any layout, so their points are
    // offsets from the picture's top-left corner.
    for (const PlacedCaption &caption : data.captions) {
        auto *text = new TN(caption.text, 13, 500, pictureCaption, pad);
        // No layout sizes the caption, so adjustSize gives it its natural size before it is moved.
        text->adjustSize();
        text->move(caption.at.toPoint());
    }
    for (const PlacedKey &placed : data.onPicture) {
        // A gap gives nullptr and is skipped, so a gap on the picture draws nothing.
        if (KeyButton *button = makeKeyButton(placed.key, onKey, params, pad))
            button->move(placed.at.toPoint());
    }
    return pad;
}

// A caption of the right part, in the display mode's text colour.
TN *caption(const QString &text, QWidget *parent) { return panelHeading(text, parent); }

} // namespace

QString InputPad::howToVideoAddress() { return QStringLiteral("https://www.youtube.com/@zorvane/search?query=Zorv-Wenlow"); }

InputPad::InputPad(KeyCallback onKey, const ParamMap &params, QString deviceName_, QWidget *parent)
    : QWidget(parent), deviceName(std::move(deviceName_))
{
    setObjectName(QStringLiteral("inputPad"));
    // The model is looked up once, so the tab does not follow later changes to it.
    const PadPanelData data = padPanelData(PickerModel::of(deviceName));

    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(30);

    auto *left = new QVBoxLayout;
    left->setSpacing(10);
    left->addWidget(picture(data, onKey, params, this));
    auto *under = new QHBoxLayout;
    under->setSpacing(30);
    // An empty stick line leaves the stick group out, and the X-Input note then starts at the
    // left.
    if (!data.stick.isEmpty()) {
        auto *stick = new QWidget(this);
        stick->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred); // the note takes the rest
        auto *lines = new QVBoxLayout(stick);
        lines->setContentsMargins(0, 0, 0, 0);
        lines->setSpacing(int(keySpacing));
        lines->addWidget(caption(texts().input.stickChange, stick));
        lines->addLayout(keyLineLayout(data.stick, onKey, params, stick));
        lines->addStretch(1);
        under->addWidget(stick, 0, Qt::AlignLeft | Qt::AlignTop);
    }
    auto *xinput = new QVBoxLayout;
    xinput->setSpacing(6);
    auto *note = new TN(texts().input.xinput, 13, 400, ThemeColors::mainText(), this);
    note->setWordWrap(true);
    xinput->addWidget(note);
    auto *howTo = new FilledButton(texts().input.x360ce, KeyColour::orange, QSize(170, 30), this);
    howTo->setObjectName(QStringLiteral("padHowTo"));
    // The click hands the address to openWebPage, with this tab as the widget it opens from.
    connect(howTo, &QPushButton::clicked, this, [this] { openWebPage(this, howToVideoAddress()); });
    xinput->addWidget(howTo, 0, Qt::AlignLeft); // aligned, so its fixed width does not narrow the note
    xinput->addStretch(1);
    // Stretch factor 1 gives the note group all the width the stick group leaves.
    under->addLayout(xinput, 1);
    left->addLayout(under);
    left->addStretch(1);
    row->addLayout(left);

    if (data.additional) {
        auto *right = new QVBoxLayout;
        right->setSpacing(int(keySpacing));
        // These two captions are fixed strings and are not taken from texts().
        right->addWidget(caption(QStringLiteral("Additional Buttons"), this));
        right->addWidget(keyBlock(data.additionalButtons, onKey, params, this));
        right->addSpacing(12);
        right->addWidget(caption(QStringLiteral("HatSwitch2"), this));
        right->addWidget(keyBlock(data.secondHat, onKey, params, this));
        right->addStretch(1);
        row->addLayout(right);
    }
    // The stretch keeps the left column and the optional right one packed at the left.
    row->addStretch(1);
}
