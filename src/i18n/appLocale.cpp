/*
 * Maps each interface language to its language code and toolkit locale; Japanese gives "ja", every
 * other value "en", in the order locales() lists.
 */
#include "i18n/appLocale.h"

QString AppLocaleUtils::languageCode(AppLocale locale)
{
    return locale == AppLocale::ja ? QStringLiteral("ja") : QStringLiteral("en");
}

QLocale AppLocaleUtils::toLocale(AppLocale locale) { return QLocale(languageCode(locale)); }

QList<QLocale> AppLocaleUtils::supportedLocales()
{
    QList<QLocale> result;
    for (AppLocale locale : locales())
        result.append(toLocale(locale));
    return result;
}
