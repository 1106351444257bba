#include <QApplication>
#include <QMainWindow>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Tovrelin"));
    window.setMinimumSize(1200, 720);
    window.setMaximumSize(6000, 3600);
    window.show();
    return app.exec();
}
