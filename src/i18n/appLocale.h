#pragma once

#include <QList>
#include <QLocale>
#include <QString>

#include <utility>

// The languages of the user interface, in this order; English is the base language.
enum class AppLocale { en, ja };

// One table of texts in each language, both made once; the language in use picks its own. Every
// table of texts is kept in one of these, so the choice between them is written here alone.
template <typename Texts>
class TextsPerLocale {
public:
    TextsPerLocale(Texts english, Texts japanese) : _english(std::move(english)), _japanese(std::move(japanese)) {}
    const Texts &in(AppLocale locale) const { return locale == AppLocale::ja ? _japanese : _english; }

private:
    Texts _english;
    Texts _japanese;
};

class AppLocaleUtils {
public:
    static QList<AppLocale> locales() { return {AppLocale::en, AppLocale::ja}; }
    static QString languageCode(AppLocale locale);         // "en", "ja"
    static QLocale toLocale(AppLocale locale);             // the toolkit's locale for it
    static QList<QLocale> supportedLocales();              // "en", "ja"
};
