/*
 * Builds each language's texts once and answers lookups by full key through the shared key table,
 * whose entries pair a key with a reader of the matching member.
 */
#include "i18n/translations.h"

namespace {

Translations build(AppLocale locale, void (*fill)(TextMembers &))
{
    Translations texts;
    texts.locale = locale;
    fill(texts);
    return texts;
}

}  // namespace

std::optional<TextLookup> Translations::lookup(QStringView fullKey) const
{
    // A linear scan of the whole table; the comparison is exact, so "Cancel" does not find
    // "cancel".
    for (const TextTableEntry &entry : textTable()) {
        if (fullKey == QStringView(entry.key))
            return entry.read(*this);
    }
    return std::nullopt;
}

const Translations &Translations::of(AppLocale locale)
{
    static const TextsPerLocale<Translations> texts(build(AppLocale::en, fillEnglishTexts),
                                                    build(AppLocale::ja, fillJapaneseTexts));
    return texts.in(locale);
}

QStringList Translations::keys()
{
    QStringList result;
    for (const TextTableEntry &entry : textTable())
        result.append(QString::fromUtf16(entry.key));
    return result;
}
