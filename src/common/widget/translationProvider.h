#pragma once

#include <QLocale>
#include <QObject>

#include <functional>

class QWidget;

// Redraws the window's root page whenever the language of the user interface changes; pages opened
// later draw in the new language by themselves. It lives as long as the root page.
class TranslationProvider : public QObject {
    Q_OBJECT
public:
    TranslationProvider(QWidget *rootPage, std::function<void()> redraw);

    // The current language as the toolkit's locale.
    static QLocale locale();

private:
    std::function<void()> _redraw;
};
