#pragma once

#include <QString>
#include <QWidget>

// Gives the widget this style sheet unless it already has it: every new sheet is parsed and
// restyles the widget, and redraws of a page hand most widgets the sheet they carry.
inline void applyStyleSheet(QWidget *widget, const QString &sheet)
{
    if (widget->styleSheet() != sheet)
        widget->setStyleSheet(sheet);
}
