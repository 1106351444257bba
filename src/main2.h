#pragma once

// STAND-IN until the home screen of the other half of this change lands; replace this file and
// main2.cpp with its own when merging.
#define TOVRELIN_HOME_STAND_IN 1

#include <QWidget>

class BaseFrame;

// The root page of the main window, titled as the home screen is, with nothing under it.
class ExampleApp : public QWidget {
    Q_OBJECT
public:
    explicit ExampleApp(QWidget *parent = nullptr);
    void refresh();

private:
    BaseFrame *_frame;
};
