/*
 * Calls the given redraw on every locale change for as long as the root page, its parent, exists.
 */
#include "common/widget/translationProvider.h"

#include "i18n/localeSettings.h"

#include <QWidget>

TranslationProvider::TranslationProvider(QWidget *rootPage, std::function<void()> redraw)
    : QObject(rootPage), _redraw(std::move(redraw))
{
    connect(&LocaleSettings::instance(), &LocaleSettings::localeChanged, this, [this] {
        // An empty redraw function is skipped rather than called.
        if (_redraw)
            _redraw();
    });
}

QLocale TranslationProvider::locale()
{
    return AppLocaleUtils::toLocale(LocaleSettings::instance().currentLocale());
}
