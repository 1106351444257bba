#pragma once

// STAND-IN until the licences page of the other half of this change lands; replace it with that
// page's own header when merging.

#include <QWidget>

class LicencePage : public QWidget {
    Q_OBJECT
public:
    explicit LicencePage(QWidget *parent = nullptr) : QWidget(parent) {}
};
