/*
 * An RAII guard over the LocaleSettings singleton: construction records the current locale and
 * then sets the new one, and destruction sets the recorded one back.
 */
#pragma once

#include "i18n/localeSettings.h"

// Switches the language for as long as it lives.
class LanguageScope {
public:
    explicit LanguageScope(AppLocale locale) : _before(LocaleSettings::instance().currentLocale())
    {
        LocaleSettings::instance().setLocale(locale);
    }
    ~LanguageScope() { LocaleSettings::instance().setLocale(_before); }
    LanguageScope(const LanguageScope &) = delete;
    LanguageScope &operator=(const LanguageScope &) = delete;

private:
    AppLocale _before;
};
