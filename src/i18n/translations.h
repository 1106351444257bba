#pragma once

#include "i18n/appLocale.h"
#include "i18n/textTables.h"

#include <QStringList>
#include <QStringView>

#include <optional>

// One language's set of texts: read the members (texts().main2.writeError, texts().cancel,
// texts().main.latestVersion(25)); a root text named like a keyword carries a trailing underscore
// (delete_).
struct Translations : TextMembers {
    AppLocale locale = AppLocale::en;

    // The entry of a whole, case-sensitive key such as "main.selectDevice" or "cancel"; nothing for
    // any other key.
    std::optional<TextLookup> lookup(QStringView fullKey) const;

    // Both sets are built, English first, on first use and kept for the life of the process.
    static const Translations &of(AppLocale locale);

    static QStringList keys();  // every full key, in the order of the tables
};
