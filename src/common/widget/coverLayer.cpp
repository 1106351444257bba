/*
 * Covers a host widget: an event filter keeps the layer the host's size, every input event it
 * receives is accepted and dropped, it takes the keyboard focus when shown and gives it back when
 * hidden, and Tab cycles only within it. The constructor and setHost need a non-null host, and
 * both install the filter before sizing.
 */
#include "common/widget/coverLayer.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>

CoverLayer::CoverLayer(QWidget *host) : QWidget(host)
{
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_NoMousePropagation);
    host->installEventFilter(this);
    coverHost();
}

void CoverLayer::setHost(QWidget *host)
{
    if (host == parentWidget())
        return;
    if (parentWidget())
        parentWidget()->removeEventFilter(this);
    setParent(host);  // hidden until shown again
    host->installEventFilter(this);
    coverHost();
}

bool CoverLayer::eventFilter(QObject *watched, QEvent *event)
{
    // Only the current parent's resizes count; setHost removes the filter from an old host.
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        coverHost();
    return QWidget::eventFilter(watched, event);
}

void CoverLayer::coverHost()
{
    if (parentWidget())
        setGeometry(parentWidget()->rect());
}

void CoverLayer::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    coverHost();
    raise();
    QWidget *focus = QApplication::focusWidget();
    // The earlier focus is remembered only when it lies outside the layer; with no focus at all
    // the layer takes it with nothing to give back.
    if (focus && focus != this && !isAncestorOf(focus)) {
        _focusBefore = focus;
        setFocus(Qt::OtherFocusReason);
    } else if (!focus) {
        setFocus(Qt::OtherFocusReason);
    }
}

void CoverLayer::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    if (_focusBefore && _focusBefore->isVisible())
        _focusBefore->setFocus(Qt::OtherFocusReason);
    _focusBefore.clear();
}

void CoverLayer::mousePressEvent(QMouseEvent *event) { event->accept(); }
void CoverLayer::mouseReleaseEvent(QMouseEvent *event) { event->accept(); }
void CoverLayer::mouseDoubleClickEvent(QMouseEvent *event) { event->accept(); }
void CoverLayer::mouseMoveEvent(QMouseEvent *event) { event->accept(); }
void CoverLayer::wheelEvent(QWheelEvent *event) { event->accept(); }
void CoverLayer::keyPressEvent(QKeyEvent *event) { event->accept(); }
void CoverLayer::keyReleaseEvent(QKeyEvent *event) { event->accept(); }
void CoverLayer::contextMenuEvent(QContextMenuEvent *event) { event->accept(); }

bool CoverLayer::focusNextPrevChild(bool next)
{
    QWidget *from = QApplication::focusWidget();
    // Starts from the layer itself when the focus is outside it, so Tab never continues from a
    // widget underneath.
    if (!from || (from != this && !isAncestorOf(from)))
        from = this;
    QWidget *candidate = from;
    do {
        candidate = next ? candidate->nextInFocusChain() : candidate->previousInFocusChain();
        const bool inside = candidate == this || isAncestorOf(candidate);
        if (inside && candidate != this && candidate->isVisible() && candidate->isEnabled()
            && (candidate->focusPolicy() & Qt::TabFocus)) {
            candidate->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return true;
        }
    } while (candidate != from);
    return true;  // nothing of the layer takes the focus: it stays where it is
}
