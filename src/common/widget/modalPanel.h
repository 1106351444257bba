#pragma once

#include "common/widget/coverLayer.h"
#include "common/widget/pendingResult.h"

#include <QColor>
#include <QVariant>

class QVBoxLayout;
class QHBoxLayout;

// A dialog over the whole window of the screen that opens it: a dimmed barrier under a box with
// the content and a row of buttons. It closes with a value (finish) or with nothing (dismiss: a
// click outside the box, Escape, or the window going away).
class ModalPanel : public CoverLayer {
    Q_OBJECT
public:
    explicit ModalPanel(QWidget *context);
    ~ModalPanel() override;

    QVBoxLayout *contentLayout() const { return _content; }
    QHBoxLayout *buttonLayout() const { return _buttons; }
    QWidget *box() const { return _box; }

    // The box takes all the room inside the barrier's margins, painted in this colour, and its content
    // fills it without a dialog's padding (a picture viewer, not a message).
    void fillWindow(const QColor &background);

    void finish(const QVariant &value);
    void dismiss();

    // Completes when the panel has closed.
    QCoro::Task<std::optional<QVariant>> result() const { return _result.wait(); }

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void close(std::optional<QVariant> value);

    QWidget *_box;
    QVBoxLayout *_content;
    QHBoxLayout *_buttons;
    PendingResult<QVariant> _result;
};
