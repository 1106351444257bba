/*
 * Builds a modal dialog as a cover over the top-level window of the widget that opens it: a
 * semi-transparent black barrier and a box with a content column and a right-aligned button row.
 * The outcome passes through a PendingResult. finish delivers a value and dismiss delivers
 * nothing; close takes only the first of them, then hides the panel and deletes it later. The
 * destructor delivers nothing in case no close came first, so a caller waiting on result() always
 * gets an answer.
 */
#include "common/widget/modalPanel.h"

#include "common/theme/appTheme.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>

#include <optional>

namespace {

// The dialog's box: its background follows the display mode at the moment it is drawn, unless the
// panel fixed a colour of its own.
class PanelBox : public QWidget {
public:
    using QWidget::QWidget;
    // Unset by default, so each paint reads the dialog background of the current display mode.
    std::optional<QColor> fill;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(fill.value_or(ThemeColors::dialogBackground()));
        painter.drawRoundedRect(QRectF(rect()), 4, 4);
    }
};

// The panel lies over the whole window, not only over the widget that opened it.
QWidget *hostWindow(QWidget *context) { return context->window(); }

}  // namespace

ModalPanel::ModalPanel(QWidget *context) : CoverLayer(hostWindow(context))
{
    setObjectName(QStringLiteral("modalPanel"));
    _box = new PanelBox(this);
    _box->setObjectName(QStringLiteral("dialogBox"));
    _box->setMinimumWidth(280);
    auto *boxLayout = new QVBoxLayout(_box);
    boxLayout->setContentsMargins(24, 20, 8, 8);
    boxLayout->setSpacing(16);
    _content = new QVBoxLayout;
    // This right margin of 16 plus the box's 8 gives the content 24 on each side, matching the
    // box's left margin.
    _content->setContentsMargins(0, 0, 16, 0);
    _content->setSpacing(8);
    _buttons = new QHBoxLayout;
    _buttons->setSpacing(8);
    // The stretch comes before any button, so buttons added later sit at the right.
    _buttons->addStretch(1);
    boxLayout->addLayout(_content);
    boxLayout->addLayout(_buttons);

    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(40, 24, 40, 24);
    outer->addWidget(_box, 0, Qt::AlignCenter);
}

ModalPanel::~ModalPanel() { _result.deliver(std::nullopt); }

void ModalPanel::fillWindow(const QColor &background)
{
    // _box is always the PanelBox made in the constructor.
    static_cast<PanelBox *>(_box)->fill = background;
    _box->layout()->setContentsMargins(0, 0, 0, 0);
    _box->layout()->setSpacing(0);
    _content->setContentsMargins(0, 0, 0, 0);
    // An empty alignment lets the outer layout stretch the box to fill the barrier's margins
    // instead of centring it.
    layout()->setAlignment(_box, Qt::Alignment());
    _box->update();
}

void ModalPanel::finish(const QVariant &value) { close(value); }
void ModalPanel::dismiss() { close(std::nullopt); }

void ModalPanel::close(std::optional<QVariant> value)
{
    // A second finish or dismiss, such as a click outside right after a button, is ignored.
    if (_result.isDelivered())
        return;
    _result.deliver(std::move(value));
    hide();
    // Deleted later, so the handler that called close can return first.
    deleteLater();
}

void ModalPanel::paintEvent(QPaintEvent *)
{
    QPainter(this).fillRect(rect(), QColor::fromRgba(0x8A000000));
}

void ModalPanel::mousePressEvent(QMouseEvent *event)
{
    // Every click is accepted, so none reaches the widgets under the barrier; only a click outside
    // the box closes the panel.
    event->accept();
    if (!_box->geometry().contains(event->position().toPoint()))
        dismiss();
}

void ModalPanel::keyPressEvent(QKeyEvent *event)
{
    // Every key is accepted, so none reaches the page below; only Escape dismisses.
    event->accept();
    if (event->key() == Qt::Key_Escape)
        dismiss();
}
