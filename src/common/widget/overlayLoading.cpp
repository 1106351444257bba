/*
 * Shows a dimming busy layer over a page. The constructor ties the layer's life to its owner and
 * starts it hidden through an empty Fields. Each setFields call either hides the layer, or builds
 * the parts on first need, fills the ring, message and elapsed line, rehosts the layer on the
 * widget coveredPage picks, and raises it. An event filter on the message counts left-button
 * releases, and the count resets whenever the layer hides. Each fifth release starts a log export
 * that runs on its own.
 */
#include "common/widget/overlayLoading.h"

#include "common/func/backgroundStep.h"
#include "common/widget/baseFrame.h"
#include "common/widget/dialogs.h"
#include "common/widget/navigationStack.h"
#include "common/widget/progressRing.h"
#include "common/widget/tn.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {
constexpr int tapsToExport = 5;

QString twoDigits(long long n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); }
}  // namespace

OverlayLoading::OverlayLoading(QWidget *owner, Cover cover) : CoverLayer(owner), _owner(owner), _cover(cover)
{
    setObjectName(QStringLiteral("overlayLoading"));
    // Once moved onto the page it no longer dies with its owner by itself.
    connect(owner, &QObject::destroyed, this, [this] {
        hide();
        deleteLater();
    });
    // An empty Fields has visible false, so the layer starts hidden and buildParts does not run
    // yet.
    setFields(Fields{});
}

// Most screens start idle: the indicator and the texts (whose font at the message's size would
// otherwise be opened before the screen's first frame) are built when the layer first shows.
void OverlayLoading::buildParts()
{
    // _ring doubles as the built flag: the three parts and their column are made together, once.
    if (_ring)
        return;
    _ring = new ProgressRing(this);
    _message = new TN(QString(), 25, 500, Qt::white, this);
    _elapsed = new TN(QString(), 16, 400, Qt::white, this);
    _message->setObjectName(QStringLiteral("overlayMessage"));
    _message->setAlignment(Qt::AlignCenter);
    _message->setMinimumHeight(_message->fontMetrics().height());  // an empty message keeps its line
    _message->installEventFilter(this);
    _elapsed->setObjectName(QStringLiteral("overlayElapsed"));
    _elapsed->setAlignment(Qt::AlignCenter);

    auto *column = new QVBoxLayout(this);
    column->addStretch(1);
    column->addWidget(_ring, 0, Qt::AlignHCenter);
    column->addSpacing(16);
    column->addWidget(_message, 0, Qt::AlignHCenter);
    column->addSpacing(8);
    column->addWidget(_elapsed, 0, Qt::AlignHCenter);
    column->addStretch(1);
}

void OverlayLoading::setFields(const Fields &fields)
{
    // The fields are stored even when hidden, so fields() reports the latest request.
    _fields = fields;
    if (!fields.visible) {
        // Hiding starts the tap count over, so taps from an earlier busy period don't add up.
        _tapCount = 0;
        hide();
        return;
    }
    buildParts();
    _ring->setProgress(fields.progress);
    _message->setText(fields.message.value_or(QStringLiteral("Processing...")));
    // With no time given the elapsed line is hidden, and its text keeps its last value.
    _elapsed->setVisible(fields.elapsed.has_value());
    if (fields.elapsed)
        _elapsed->setText(_formatElapsed(*fields.elapsed));
    // The host is looked up again on each visible update, then the layer is shown and raised above
    // any siblings added since.
    setHost(coveredPage());
    show();
    raise();
}

QWidget *OverlayLoading::coveredPage() const
{
    // Below the title bar means the scroll area of the nearest BaseFrame ancestor, or the owner
    // itself when no frame is above it.
    if (_cover == Cover::BelowTitleBar) {
        for (QWidget *w = _owner->parentWidget(); w; w = w->parentWidget()) {
            if (auto *frame = qobject_cast<BaseFrame *>(w))
                return frame->scrollArea();
        }
        return _owner;
    }
    // The whole page means the stack page holding the owner, or else the owner's top-level window.
    if (const NavigationStack *stack = NavigationStack::of(_owner)) {
        if (QWidget *page = stack->pageOf(_owner))
            return page;
    }
    return _owner->window();
}

// Minutes and seconds, each modulo 60 and in two digits; hours are not shown.
QString OverlayLoading::_formatElapsed(std::chrono::milliseconds elapsed)
{
    const long long seconds = std::chrono::duration_cast<std::chrono::seconds>(elapsed).count();
    // Example: 3725000 ms is 3725 s; 3725 / 60 = 62, and 62 % 60 gives "02", while 3725 % 60 gives
    // "05", so the text is "02:05".
    return twoDigits(seconds / 60 % 60) + QLatin1Char(':') + twoDigits(seconds % 60);
}

bool OverlayLoading::eventFilter(QObject *watched, QEvent *event)
{
    // _message is null until the first build, and the filter is installed only then.
    if (_message && watched == _message && event->type() == QEvent::MouseButtonRelease) {
        auto *mouse = static_cast<QMouseEvent *>(event);
        // A release outside the label, after the pointer moved off it, does not count.
        if (mouse->button() == Qt::LeftButton && _message->rect().contains(mouse->position().toPoint()))
            tapMessage();
    }
    // The event is always passed on, so a tap is counted but never swallowed.
    return CoverLayer::eventFilter(watched, event);
}

void OverlayLoading::tapMessage()
{
    // Example: taps 1 to 4 return early; the fifth reaches 5, resets the count to 0 and starts the
    // export.
    if (++_tapCount < tapsToExport)
        return;
    _tapCount = 0;
    startWithoutWaiting(_exportLog());  // the tap does not wait for it
}

// Wraps the export in its own task, so tapMessage can start it without waiting.
QCoro::Task<> OverlayLoading::_exportLog() { co_await exportLogAndShow(this); }

void OverlayLoading::paintEvent(QPaintEvent *)
{
    // The whole layer is one translucent fill, and the column's children draw over it.
    QPainter(this).fillRect(rect(), QColor::fromRgba(0x99000000));
}
