/*
 * Draws either a determinate arc with a centred percentage label or an arc turned by a timer.
 * setProgress picks the mode, and the show and hide events start and stop the timer, so a hidden
 * ring never ticks.
 */
#include "common/widget/progressRing.h"

#include "common/func/timeSource.h"
#include "common/widget/tn.h"

#include <QPainter>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {
constexpr int ringSide = 70;
constexpr int strokeWidth = 6;
constexpr int spinFrameMs = 33;
}  // namespace

ProgressRing::ProgressRing(QWidget *parent)
    : QWidget(parent), _spin(new QTimer(this)), _label(new TN(QString(), 16, 600, Qt::white, this))
{
    setFixedSize(ringSide, ringSide);
    _label->setObjectName(QStringLiteral("overlayPercent"));
    _label->setAlignment(Qt::AlignCenter);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(_label);
    connect(_spin, &QTimer::timeout, this, [this] {
        // Each tick turns the arc by 12 degrees, so a full turn takes 30 ticks.
        _turn = (_turn + 12) % 360;
        update();
    });
    setProgress(std::nullopt);
}

void ProgressRing::setProgress(std::optional<double> progress)
{
    if (progress && *progress >= 0)
        _percent = std::clamp(*progress, 0.0, 100.0);
    else
        _percent.reset();
    _label->setText(percentText());
    _label->setVisible(_percent.has_value());
    // A percentage stops the spin. Without one, the timer starts here only if the ring is already
    // visible; otherwise showEvent starts it.
    if (_percent)
        _spin->stop();
    else if (isVisible())
        _spin->start(scaledMs(spinFrameMs));
    update();
}

// Whole numbers, halves away from zero.
QString ProgressRing::percentText() const
{
    // Example: 42.5 gives "43%"; with no percentage the text is empty.
    return _percent ? QString::number(std::lround(*_percent)) + QLatin1Char('%') : QString();
}

void ProgressRing::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (!_percent)
        _spin->start(scaledMs(spinFrameMs));
}

void ProgressRing::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    _spin->stop();
}

void ProgressRing::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal inset = strokeWidth / 2.0;
    const QRectF circle = QRectF(rect()).adjusted(inset, inset, -inset, -inset);
    QPen pen(Qt::white, strokeWidth);
    pen.setCapStyle(Qt::FlatCap);
    if (_percent) {
        QPen track = pen;
        track.setColor(QColor(255, 255, 255, 64));  // white at 25 %
        painter.setPen(track);
        painter.drawEllipse(circle);
        painter.setPen(pen);
        // The arc starts at twelve o'clock (90 degrees) and runs clockwise as a negative span in
        // sixteenths of a degree; 25 % gives -1440, a quarter turn.
        painter.drawArc(circle, 90 * 16, static_cast<int>(-*_percent / 100.0 * 360 * 16));
        return;
    }
    pen.setCapStyle(Qt::SquareCap);
    painter.setPen(pen);
    painter.drawArc(circle, -_turn * 16, 270 * 16);
}
