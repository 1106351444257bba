/*
 * Starts Qt and runs the application on its arguments after the program name.
 */
#include "appControl.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    return runApplication(app.arguments().mid(1));
}
