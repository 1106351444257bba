#include "device/view.h"

#include "common/func/backgroundStep.h"
#include "common/func/picture.h"
#include "common/theme/appFonts.h"
#include "device/core/key_layout_picture.h"
#include "device/imageViewer.h"
#include "platform/core/secondWindow.h"

#include <QMouseEvent>
#include <QPointer>
#include <QPainter>

DeviceView::DeviceView(const QString &deviceName, const QString &direction, QWidget *parent)
    : QWidget(parent), deviceName(deviceName), direction(direction), viewPath(noImagePath)
{
    setObjectName(QStringLiteral("deviceView"));
    setCursor(Qt::PointingHandCursor);
    setAttribute(Qt::WA_Hover);
    initPath();
}

void DeviceView::initPath()
{
    imageHeight = 250;
    viewPath = keyLayoutPicturePath(deviceName, direction);
    // A picture missing from the assets leaves the area empty.
    _picture = loadPicture(QStringLiteral(":/") + viewPath);
    _fitted = QPixmap();
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    resize(sizeHint());
    updateGeometry();
    update();
}

QSize DeviceView::sizeHint() const { return QSize(areaWidth, qRound(imageHeight)); }

void DeviceView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    if (!_picture.isNull()) {
        // Fitted once for each size the area takes, in the screen's own pixels.
        const QSize wanted = _picture.size().scaled(size() * devicePixelRatio(), Qt::KeepAspectRatio);
        if (_fitted.size() != wanted) {
            _fitted = _picture.scaled(wanted, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
            _fitted.setDevicePixelRatio(devicePixelRatio());
        }
        const QSizeF shown = _fitted.deviceIndependentSize();
        const QPointF at((width() - shown.width()) / 2, (height() - shown.height()) / 2);
        painter.drawPixmap(at, _fitted);
    }
    if (hovering)
        paintBadge(painter);
}

// A black box at 70 % in the middle of the area: the magnifier and "Click", both white.
void DeviceView::paintBadge(QPainter &painter)
{
    constexpr int iconSize = 24;
    constexpr qreal padding = 8;
    constexpr qreal gap = 6;
    const QFont font = AppFonts::textFont(12, 500);
    const QString text = QStringLiteral("Click");
    const QSizeF textSize = QFontMetricsF(font).size(Qt::TextSingleLine, text);
    const QSizeF box(padding + iconSize + gap + textSize.width() + padding,
                     padding + qMax<qreal>(iconSize, textSize.height()) + padding);
    const QRectF area((width() - box.width()) / 2, (height() - box.height()) / 2, box.width(), box.height());

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor::fromRgba(0xB3000000));
    painter.drawRoundedRect(area, 8, 8);
    const QRectF icon(area.left() + padding, area.top() + padding, iconSize, area.height() - 2 * padding);
    AppFonts::drawIcon(painter, icon, MaterialIcon::zoomIn, iconSize, Qt::white);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(QRectF(icon.right() + gap, area.top(), textSize.width() + padding, area.height()),
                     Qt::AlignLeft | Qt::AlignVCenter, text);
    painter.restore();
}

void DeviceView::enterEvent(QEnterEvent *event)
{
    QWidget::enterEvent(event);
    hovering = true;
    update();
}

void DeviceView::leaveEvent(QEvent *event)
{
    QWidget::leaveEvent(event);
    hovering = false;
    update();
}

void DeviceView::mousePressEvent(QMouseEvent *event)
{
    event->accept();
    _pressed = event->button() == Qt::LeftButton;
}

// A click is a press and a release of the left button, both on the area.
void DeviceView::mouseReleaseEvent(QMouseEvent *event)
{
    event->accept();
    const bool click = _pressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    _pressed = false;
    if (click)
        _openImageWindow();
}

namespace {

// The window's process may end at once (it cannot come up): that is a failed start too, known only
// a moment later, when the view may be gone.
QCoro::Task<> openWindowOrDialog(QPointer<DeviceView> view, QString argumentText, QString title, QString viewPath)
{
    const bool opened = co_await openSecondWindow(argumentText);
    if (opened)
        co_return;
    if (view && view->isVisible())
        openImageDialog(view, title, viewPath);
}

}  // namespace

void DeviceView::_openImageWindow()
{
    startWithoutWaiting(openWindowOrDialog(this, imageWindowArgumentText(viewPath, deviceName, direction),
                                           imageWindowTitle(deviceName, direction), viewPath));
}
