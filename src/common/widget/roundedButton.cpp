/*
 * Paints a QPushButton itself: an antialiased rounded fill in the chosen colour, then the icon and
 * white text laid out from the left padding, then the style's focus frame when the button has
 * focus. The style option comes from initStyleOption, so pressed, checked, enabled and focus
 * states follow those of a normal button; only its rect is narrowed by the padding. Each setter
 * repaints only when its value really changes.
 */
#include "common/widget/roundedButton.h"

#include <QPainter>
#include <QPainterPath>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionFocusRect>

namespace {

// The outline of the fill: straight edges between quarter arcs, traced from the top edge clockwise,
// as the style sheet traces a border of no width.
QPainterPath roundedOutline(const QRectF &r, qreal radius)
{
    // d is the side of each corner's bounding square. Each arc sweeps -90 degrees (clockwise),
    // starting at 90 for the top-right corner, 0 for bottom-right, 270 for bottom-left and 180 for
    // top-left.
    const qreal d = 2 * radius;
    QPainterPath path;
    path.moveTo(r.x() + radius, r.y());
    path.lineTo(r.right() - radius, r.y());
    path.arcTo(r.right() - d, r.y(), d, d, 90, -90);
    path.lineTo(r.right(), r.bottom() - radius);
    path.arcTo(r.right() - d, r.bottom() - d, d, d, 0, -90);
    path.lineTo(r.x() + radius, r.bottom());
    path.arcTo(r.x(), r.bottom() - d, d, d, 270, -90);
    path.lineTo(r.x(), r.y() + radius);
    path.arcTo(r.x(), r.y(), d, d, 180, -90);
    path.closeSubpath();
    return path;
}

}  // namespace

RoundedButton::RoundedButton(const QString &text, QWidget *parent) : QPushButton(text, parent) {}

void RoundedButton::setBackground(const QColor &background)
{
    if (background == _background)
        return;
    _background = background;
    update();
}

void RoundedButton::setLeftPadding(int padding)
{
    if (padding == _leftPadding)
        return;
    _leftPadding = padding;
    update();
}

QSize RoundedButton::sizeHint() const
{
    if (minimumSize() == maximumSize())
        return minimumSize();
    return QPushButton::sizeHint();
}

void RoundedButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    painter.setRenderHint(QPainter::Antialiasing);
    // Antialiasing is on for the curved fill only, then switched off, so the label and focus frame
    // are drawn without smoothing.
    painter.fillPath(roundedOutline(QRectF(rect()), cornerRadius), _background);
    painter.setRenderHint(QPainter::Antialiasing, false);

    // The padded rect also bounds the focus frame below, since the focus option copies this
    // option.
    option.rect = rect().adjusted(_leftPadding, 0, 0, 0);
    drawLabel(painter, option);
    if (option.state & QStyle::State_HasFocus) {
        QStyleOptionFocusRect focus;
        // Copies only the base QStyleOption part (rect, state, palette, direction and so on) into
        // the focus option.
        focus.QStyleOption::operator=(option);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
    }
}

// The icon at the left of the area, centred in its height, and the text after it; both move by the
// style's shift while the button is held down.
void RoundedButton::drawLabel(QPainter &painter, const QStyleOptionButton &option) const
{
    int flags = Qt::TextShowMnemonic | Qt::AlignVCenter | Qt::AlignLeft;
    // Shortcut underlines are hidden unless the style asks for them.
    if (!style()->styleHint(QStyle::SH_UnderlineShortcut, &option, this))
        flags |= Qt::TextHideMnemonic;
    QRect textArea = option.rect;
    // Checked and sunken both count as down, so the label shifts by the style's pixel metrics in
    // either state.
    const bool down = option.state & (QStyle::State_On | QStyle::State_Sunken);
    const QPoint shift = down ? QPoint(style()->pixelMetric(QStyle::PM_ButtonShiftHorizontal, &option, this),
                                       style()->pixelMetric(QStyle::PM_ButtonShiftVertical, &option, this))
                              : QPoint();
    if (!option.icon.isNull()) {
        QIcon::Mode mode = (option.state & QStyle::State_Enabled) ? QIcon::Normal : QIcon::Disabled;
        if (mode == QIcon::Normal && (option.state & QStyle::State_HasFocus))
            mode = QIcon::Active;
        const QIcon::State state = (option.state & QStyle::State_On) ? QIcon::On : QIcon::Off;
        // The pixmap is taken at the device's pixel ratio, and its logical size is recovered by
        // dividing that ratio back out.
        const QPixmap pixmap = option.icon.pixmap(option.iconSize, painter.device()->devicePixelRatio(), mode, state);
        const int pixmapWidth = int(pixmap.width() / pixmap.devicePixelRatio());
        const int pixmapHeight = int(pixmap.height() / pixmap.devicePixelRatio());
        constexpr int iconSpacing = 4;
        // The icon sits at the label area's left edge, centred in its height; visualRect mirrors
        // it to the right edge for right-to-left text.
        QRect iconArea(textArea.x(), textArea.y() + (textArea.height() - pixmapHeight) / 2, pixmapWidth, pixmapHeight);
        iconArea = QStyle::visualRect(option.direction, textArea, iconArea);
        // The text gets the rest of the area beyond the icon plus 4 px of spacing. Example: with a
        // label area from x 12 and an icon 16 wide, the text starts at 32.
        if (option.direction == Qt::RightToLeft)
            textArea.setRight(iconArea.left() - iconSpacing);
        else
            textArea.setLeft(iconArea.left() + iconArea.width() + iconSpacing);
        painter.drawPixmap(iconArea.translated(shift), pixmap);
    }
    QPalette palette = option.palette;
    // setColor with no group sets ButtonText in every colour group of this copy, so the text is
    // white whatever the button's palette.
    palette.setColor(QPalette::ButtonText, Qt::white);
    style()->drawItemText(&painter, textArea.translated(shift), flags, palette, option.state & QStyle::State_Enabled,
                          option.text, QPalette::ButtonText);
}
