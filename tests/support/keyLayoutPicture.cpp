/*
 * Lays a key layout's tabs, rows and parts out as rectangles, paints them into an image and
 * fingerprints the layout. placeKeyLayout measures parts and rows with partSize and rowSize, then
 * places headings, buttons and mode-panel outlines top to bottom. drawKeyLayoutPicture paints the
 * body, the name band and those rectangles, and stores the layout's fingerprint as text in the
 * image, so a picture carries the hash of the layout it shows. Sense panels take width in a row
 * but draw nothing.
 */
#include "support/keyLayoutPicture.h"

#include "common/theme/appFonts.h"

#include <QCryptographicHash>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

namespace {

constexpr qreal keyGap = 6;       // between the buttons of a part
constexpr qreal partGap = 14;     // between the parts of a row
constexpr qreal rowGap = 12;
constexpr qreal tabGap = 26;
constexpr qreal margin = 24;      // inside the body's edge
constexpr qreal nameBand = 30;    // the device name above the keys
constexpr qreal headingHeight = 24;
constexpr qreal sensePlaceWidth = 40;  // drop-downs on the screen, nothing on the device

const QColor bodyColour = QColor::fromRgb(0x37474F);
const QColor edgeColour = QColor::fromRgb(0x90A4AE);
const QColor printColour = QColor::fromRgb(0xB0BEC5);

// Three 50×40 buttons in a line measure 3×50 + 2×6 = 162 by 40, and 64 high with a heading.
QSizeF partSize(const KeyPart &part)
{
    if (part.kind == KeyPartKind::SensePanel)
        return {sensePlaceWidth, 0};
    const qreal n = part.buttons.size();
    const QSizeF key = part.buttonSize;
    const QSizeF keys = part.column ? QSizeF(key.width(), n * key.height() + (n - 1) * keyGap)
                                    : QSizeF(n * key.width() + (n - 1) * keyGap, key.height());
    const qreal heading = part.heading.isEmpty() ? 0 : headingHeight;
    return {keys.width(), heading + part.topOffset + keys.height()};
}

// Parts are joined by partGap and the row is as tall as its tallest part: parts 162 and 40 wide
// make 216.
QSizeF rowSize(const KeyRow &row)
{
    qreal width = 0;
    qreal height = 0;
    for (const KeyPart &part : row.parts) {
        const QSizeF size = partSize(part);
        width += (width > 0 ? partGap : 0) + size.width();
        height = qMax(height, size.height());
    }
    return {width, height};
}

void placePart(const KeyPart &part, QPointF at, KeyLayoutDrawing &drawing)
{
    if (part.kind == KeyPartKind::SensePanel)
        return;
    if (!part.heading.isEmpty()) {
        // A part heading is one button wide, and topOffset then pushes the keys further below it.
        drawing.headings.append({part.heading, QRectF(at, QSizeF(part.buttonSize.width(), headingHeight))});
        at.ry() += headingHeight;
    }
    at.ry() += part.topOffset;
    const QPointF step = part.column ? QPointF(0, part.buttonSize.height() + keyGap)
                                     : QPointF(part.buttonSize.width() + keyGap, 0);
    QRectF keys;
    for (const KeyButtonPlace &button : part.buttons) {
        const QRectF rect(at, QSizeF(part.buttonSize));
        drawing.buttons.append({button.name, button.colour, rect});
        // Uniting with the empty start rectangle gives the first button's rectangle, so keys ends
        // as the buttons' bounding box.
        keys = keys.united(rect);
        at += step;
    }
    if (part.kind == KeyPartKind::ModePanel)
        drawing.modePanels.append(keys.adjusted(-4, -4, 4, 4));
}

}  // namespace

KeyLayoutDrawing placeKeyLayout(const KeyLayout &layout)
{
    KeyLayoutDrawing drawing;
    // The widest row across all tabs sets the content width, so right-aligned rows in every tab
    // share one right edge.
    qreal contentWidth = 0;
    for (const KeyTab &tab : layout.tabs) {
        for (const KeyRow &row : tab.rows)
            contentWidth = qMax(contentWidth, rowSize(row).width());
    }
    qreal y = margin + nameBand;
    for (const KeyTab &tab : layout.tabs) {
        // Addresses are compared so only tabs after the first get the gap.
        if (&tab != &layout.tabs.first())
            y += tabGap;
        if (!tab.title.isEmpty()) {
            drawing.headings.append({tab.title, QRectF(margin, y, contentWidth, headingHeight)});
            y += headingHeight;
        }
        for (const KeyRow &row : tab.rows) {
            const QSizeF size = rowSize(row);
            // A right-aligned row starts at the width left over: content 216 and row 162 put it 54
            // in.
            qreal x = margin + (row.alignRight ? contentWidth - size.width() : 0);
            for (const KeyPart &part : row.parts) {
                placePart(part, QPointF(x, y), drawing);
                // Advancing by partGap after each part matches how rowSize adds it.
                x += partSize(part).width() + partGap;
            }
            y += size.height() + rowGap;
        }
    }
    // The last row's gap is dropped and a bottom margin added: one 64-high row gives y 54 + 64 +
    // 12 = 130 and a height of 142.
    drawing.size = QSizeF(contentWidth + 2 * margin, y - rowGap + margin);
    return drawing;
}

QImage drawKeyLayoutPicture(const KeyLayout &layout, const QString &deviceName, const QString &direction)
{
    const KeyLayoutDrawing drawing = placeKeyLayout(layout);
    QImage image(drawing.size.toSize(), QImage::Format_ARGB32_Premultiplied);
    // A transparent fill keeps the corners outside the rounded body clear.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);

    painter.setPen(QPen(edgeColour, 2));
    painter.setBrush(bodyColour);
    // The body is inset by 1 so the 2-wide edge pen stays inside the image.
    painter.drawRoundedRect(QRectF(QPointF(1, 1), drawing.size - QSizeF(2, 2)), 22, 22);

    painter.setPen(printColour);
    painter.setFont(AppFonts::textFont(15, 700));
    // The band starts 8 above the margin; the name and direction share it, one at each side, both
    // upper-cased.
    const QRectF band(margin, margin - 8, drawing.size.width() - 2 * margin, nameBand);
    painter.drawText(band, Qt::AlignLeft | Qt::AlignTop, deviceName.toUpper());
    painter.drawText(band, Qt::AlignRight | Qt::AlignTop, direction.toUpper());

    painter.setFont(AppFonts::textFont(14, 500));
    for (const KeyLayoutDrawing::Text &heading : drawing.headings)
        painter.drawText(heading.rect, Qt::AlignLeft | Qt::AlignVCenter, heading.text);

    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(printColour, 1.5, Qt::DashLine));
    for (const QRectF &panel : drawing.modePanels)
        painter.drawRoundedRect(panel, 8, 8);

    painter.setFont(AppFonts::textFont(15, 600));
    for (const KeyLayoutDrawing::Button &button : drawing.buttons) {
        painter.setPen(Qt::NoPen);
        // Each button is filled with its own ARGB colour and labelled in white at its centre.
        painter.setBrush(QColor::fromRgba(button.colour));
        painter.drawRoundedRect(button.rect, 5, 5);
        painter.setPen(Qt::white);
        painter.drawText(button.rect, Qt::AlignCenter, button.name);
    }
    // Painting ends before the text is attached and the image returned.
    painter.end();
    // The fingerprint goes into the image's text under keyLayoutTextKey, beside the pixels.
    image.setText(QString::fromLatin1(keyLayoutTextKey), keyLayoutFingerprint(layout));
    return image;
}

// Writes one line per tab, row and part, with every field the placement uses and each button's
// name and hex colour, adds the withoutButton list, and returns the SHA-256 of the joined text in
// hex.
QString keyLayoutFingerprint(const KeyLayout &layout)
{
    QStringList lines;
    for (const KeyTab &tab : layout.tabs) {
        lines << QStringLiteral("tab ") + tab.title;
        for (const KeyRow &row : tab.rows) {
            lines << QStringLiteral("row ") + (row.alignRight ? QStringLiteral("right") : QStringLiteral("left"));
            for (const KeyPart &part : row.parts) {
                QStringList buttons;
                for (const KeyButtonPlace &button : part.buttons)
                    buttons << button.name + QLatin1Char('#') + QString::number(button.colour, 16);
                lines << QStringLiteral("part %1 %2 %3x%4 +%5 [%6] ")
                                 .arg(int(part.kind))
                                 .arg(part.column ? QStringLiteral("column") : QStringLiteral("line"))
                                 .arg(part.buttonSize.width())
                                 .arg(part.buttonSize.height())
                                 .arg(part.topOffset)
                                 .arg(part.heading) +
                             buttons.join(u',');
            }
        }
    }
    lines << QStringLiteral("without ") + layout.withoutButton.join(u',');
    return QString::fromLatin1(QCryptographicHash::hash(lines.join(u'\n').toUtf8(), QCryptographicHash::Sha256).toHex());
}
