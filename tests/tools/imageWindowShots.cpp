// Photographs the key-layout picture of a settings screen (DeviceView, plain and under the pointer),
// the dialog that stands in for the image window, and the image window itself (fitted, enlarged,
// and with a picture that is missing), in light and dark mode: imageWindowShots OUTPUT_FOLDER
#include "common/theme/appFonts.h"
#include "common/theme/appTheme.h"
#include "common/theme/displayMode.h"
#include "device/imageViewerWindow.h"
#include "device/view.h"
#include "platform/core/secondWindow.h"
#include "common/widget/zoomablePicture.h"
#include "device/imageViewer.h"

#include <QApplication>
#include <QDir>
#include <QEnterEvent>
#include <QHBoxLayout>
#include <QPainter>
#include <QTest>

#include <cstdio>

namespace {

QString g_folder;

void save(QWidget *widget, const QString &name)
{
    QTest::qWait(30);
    const QString path = QDir(g_folder).filePath(name + QStringLiteral(".png"));
    if (!widget->grab().save(path))
        std::fprintf(stderr, "could not write %s\n", qPrintable(path));
    else
        std::printf("%s\n", qPrintable(path));
}

// A stand-in for a settings screen's left panel, in the page colour of the display mode.
class Page : public QWidget {
protected:
    void paintEvent(QPaintEvent *) override { QPainter(this).fillRect(rect(), ThemeColors::pageBackground()); }
};

void hover(DeviceView *view)
{
    const QPointF middle = QRectF(view->rect()).center();
    QEnterEvent enter{middle, middle, QPointF(view->mapToGlobal(middle.toPoint()))};
    QApplication::sendEvent(view, &enter);
}

void shootViews(const QString &mode)
{
    Page page;
    auto *row = new QHBoxLayout(&page);
    row->setContentsMargins(20, 20, 20, 20);
    row->setSpacing(20);
    const std::pair<const char *, const char *> devices[] = {
        {"zorv-corvel", "std"}, {"zorv-hollin", "flip"}, {"zorv-quillet2", "lh"}, {"zorv-ostrel", "std"}};
    DeviceView *last = nullptr;
    for (const auto &[device, direction] : devices) {
        last = new DeviceView(QString::fromLatin1(device), QString::fromLatin1(direction), &page);
        row->addWidget(last);
    }
    page.show();
    hover(last);
    save(&page, QStringLiteral("deviceView_") + mode);

    // The window cannot be started: the dialog over the screen.
    page.resize(1000, 700);
    const ProcessStarter previous = setProcessStarter([](const QString &, const QStringList &) -> QCoro::Task<bool> { co_return false; });
    last->_openImageWindow();
    setProcessStarter(previous);
    save(&page, QStringLiteral("imageDialog_") + mode);
}

void shootWindows()
{
    ImageViewerWindow fitted(QStringLiteral("asset/hollin/img/KeyStd.png"), QStringLiteral("zorv-hollin"),
                             QStringLiteral("std"));
    fitted.show();
    save(&fitted, QStringLiteral("imageWindow_fitted"));
    ZoomablePicture *picture = fitted.viewer()->picture();
    picture->zoomAbout(QPointF(150, 120), 2.5);
    save(&fitted, QStringLiteral("imageWindow_enlarged"));

    ImageViewerWindow missing(QStringLiteral("asset/corvel/img/Key.png"), QStringLiteral("zorv-corvel"), QString());
    missing.show();
    save(&missing, QStringLiteral("imageWindow_missing"));
}

}  // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: imageWindowShots OUTPUT_FOLDER\n");
        return 2;
    }
    g_folder = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(g_folder);
    AppFonts::ensureInstalled();
    QApplication::setFont(AppFonts::textFont(14, 400));
    for (int mode : {0, 1}) {
        setDisplayMode(mode);
        shootViews(mode == 0 ? QStringLiteral("light") : QStringLiteral("dark"));
    }
    shootWindows();  // the image window has no display mode
    return 0;
}
