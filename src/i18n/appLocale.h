#pragma once

#include <QList>
#include <QLocale>
#include <QString>

// The languages of the user interface, in this order; English is the base language.
enum class AppLocale { en, ja };

class AppLocaleUtils {
public:
    static QList<AppLocale> locales() { return {AppLocale::en, AppLocale::ja}; }
    static QString languageCode(AppLocale locale);         // "en", "ja"
    static QLocale toLocale(AppLocale locale);             // the toolkit's locale for it
    static QList<QLocale> supportedLocales();              // "en", "ja"
};
