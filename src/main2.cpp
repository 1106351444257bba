// STAND-IN until the home screen of the other half of this change lands (see main2.h).

#include "main2.h"

#include "common/widget/baseFrame.h"
#include "i18n/localeSettings.h"

#include <QVBoxLayout>

ExampleApp::ExampleApp(QWidget *parent) : QWidget(parent), _frame(new BaseFrame(QString(), new QWidget, this))
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(_frame);
    refresh();
}

void ExampleApp::refresh() { _frame->setTitle(texts().main.selectDevice); }
