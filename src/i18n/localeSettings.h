#pragma once

#include "i18n/appLocale.h"
#include "i18n/translations.h"

#include <QObject>
#include <QTranslator>

// Holds the current language of the user interface. Screens read their texts from translations()
// each time they draw; the shell connects localeChanged to a redraw of its root page. The toolkit's
// own texts (context menus of text fields, standard buttons) follow the language too.
class LocaleSettings : public QObject {
    Q_OBJECT
public:
    static LocaleSettings &instance();

    AppLocale currentLocale() const { return _current; }
    const Translations &translations() const { return Translations::of(_current); }

    // Makes the language current; announces it when it differs from the one before.
    void setLocale(AppLocale locale);

signals:
    void localeChanged(AppLocale locale);

private:
    LocaleSettings();
    void applyToolkitLanguage();

    AppLocale _current = AppLocale::en;
    QTranslator _toolkitTexts;
    bool _toolkitTextsInstalled = false;
};

// The texts of the current language.
inline const Translations &texts() { return LocaleSettings::instance().translations(); }
