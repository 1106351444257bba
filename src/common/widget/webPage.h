#pragma once

#include <QString>

class QWidget;

// Opens a web page for a button of `from`. When the system cannot open it (no web browser, or
// nothing for the address's scheme), the nearest status line around `from` says so for 5 s (the
// console names the address); nothing shows when `from` has gone by then.
void openWebPage(QWidget *from, const QString &address);
