/*
 * Shows one asset picture under a self-painted grey title bar on a black background, and wraps
 * that view in an in-app modal dialog. The constructor builds the bar (an optional close button,
 * then the title), loads the picture from the resource root into a ZoomablePicture, and stacks the
 * two with no margins. openImageDialog puts a closable viewer into a ModalPanel and lets the
 * viewer's closeRequested signal dismiss the panel.
 */
#include "device/imageViewer.h"

#include "common/func/picture.h"
#include "common/theme/appFonts.h"
#include "common/widget/baseFrame.h"
#include "common/widget/iconButton.h"
#include "common/widget/modalPanel.h"
#include "common/widget/tn.h"
#include "common/widget/zoomablePicture.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

namespace {

const QColor barColour = QColor::fromRgba(0xFF212121);  // grey 900

class ViewerTitleBar : public QWidget {
public:
    using QWidget::QWidget;

protected:
    // A plain QWidget draws no background of its own, so the bar fills its whole rect with the
    // grey here.
    void paintEvent(QPaintEvent *) override { QPainter(this).fillRect(rect(), barColour); }
};

}  // namespace

ImageViewer::ImageViewer(const QString &title, const QString &viewPath, Form form, QWidget *parent)
    : QWidget(parent), _picture(new ZoomablePicture(this))
{
    setObjectName(QStringLiteral("imageViewer"));
    auto *bar = new ViewerTitleBar(this);
    bar->setObjectName(QStringLiteral("imageTitleBar"));
    bar->setFixedHeight(BaseFrame::titleBarHeight);
    auto *barLayout = new QHBoxLayout(bar);
    barLayout->setContentsMargins(16, 0, 16, 0);
    barLayout->setSpacing(12);
    // The viewer never closes itself: the button only emits closeRequested, and whoever owns the
    // viewer decides what closing means.
    if (form.closable) {
        auto *close = new IconButton(MaterialIcon::close, 24, bar);
        close->setObjectName(QStringLiteral("imageCloseButton"));
        close->setColors(Qt::white, Qt::white);
        connect(close, &IconButton::clicked, this, &ImageViewer::closeRequested);
        barLayout->addWidget(close);
    }
    _title = new TN(title, 20, 500, Qt::white, bar);
    _title->setObjectName(QStringLiteral("imageTitle"));
    // Stretch factor 1 gives the title all the width the close button leaves.
    barLayout->addWidget(_title, 1);

    // viewPath is relative to the resource root, so "asset/img/x.png" is loaded as
    // ":/asset/img/x.png". Without pathWhenMissing no missing text is set here.
    _picture->setPicture(loadPicture(QStringLiteral(":/") + viewPath));
    if (form.pathWhenMissing)
        _picture->setMissingText(QStringLiteral("Image not found:\n") + viewPath);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(bar);
    // The bar has a fixed height, so the picture takes all the remaining height.
    layout->addWidget(_picture, 1);
}

void ImageViewer::paintEvent(QPaintEvent *) { QPainter(this).fillRect(rect(), Qt::black); }

void openImageDialog(QWidget *context, const QString &title, const QString &viewPath)
{
    auto *panel = new ModalPanel(context);
    panel->setObjectName(QStringLiteral("imageDialog"));
    panel->fillWindow(Qt::black);
    // The viewer is parented to the panel's box, so it is destroyed with the panel.
    auto *viewer = new ImageViewer(title, viewPath, {.closable = true, .pathWhenMissing = false}, panel->box());
    panel->contentLayout()->addWidget(viewer);
    // Closing dismisses the panel. The function returns right after show() and does not wait for
    // the dialog.
    QObject::connect(viewer, &ImageViewer::closeRequested, panel, &ModalPanel::dismiss);
    panel->show();
}
