#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <optional>

// The text of a file the program writes as UTF-8, read strictly: a file of another encoding (or of
// no text at all) is not taken for a text with a few replaced characters.

// The text; a leading byte-order mark is dropped. Nothing when any byte sequence is no UTF-8.
std::optional<QString> strictUtf8Text(QByteArray bytes);

// The 1-based line, counted as textLines counts them, that holds the first bytes that are no strict
// UTF-8; nothing when the whole text is.
std::optional<int> lineNotUtf8(QByteArrayView bytes);
