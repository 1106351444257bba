/*
 * Keeps the single language setting and makes the toolkit follow it: the default QLocale is set on
 * every setLocale call, and Qt's translator is swapped once an application object exists.
 */
#include "i18n/localeSettings.h"

#include "common/func/console.h"

#include <QCoreApplication>
#include <QLibraryInfo>

LocaleSettings &LocaleSettings::instance()
{
    static LocaleSettings settings;
    return settings;
}

LocaleSettings::LocaleSettings() = default;

void LocaleSettings::setLocale(AppLocale locale)
{
    // The toolkit language is applied even when the locale is unchanged, so a call made after the
    // application object exists installs the translator that an earlier call could not; only a
    // real change is announced.
    const bool changed = locale != _current;
    _current = locale;
    applyToolkitLanguage();
    if (changed)
        emit localeChanged(locale);
}

// Qt's own wording comes from its Japanese catalogue; English is its built-in language.
void LocaleSettings::applyToolkitLanguage()
{
    QLocale::setDefault(AppLocaleUtils::toLocale(_current));
    if (!QCoreApplication::instance())
        return;
    if (_toolkitTextsInstalled) {
        QCoreApplication::removeTranslator(&_toolkitTexts);
        _toolkitTextsInstalled = false;
    }
    if (_current == AppLocale::en)
        return;
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    const QString name = QStringLiteral("qtbase_") + AppLocaleUtils::languageCode(_current);
    if (!_toolkitTexts.load(name, folder)) {
        consoleLine(QStringLiteral("Toolkit texts not found: ") + name + QStringLiteral(" in ") + folder);
        return;
    }
    _toolkitTextsInstalled = QCoreApplication::installTranslator(&_toolkitTexts);
}
