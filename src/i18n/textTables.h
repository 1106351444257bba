#pragma once

#include "i18n/strings.g.h"

#include <array>
#include <variant>

// What the lookup by full key gives: a plain text, or a text that takes one value.
using TextLookup = std::variant<QString, IntValueText, NameValueText>;

// One key of the tables with the reader of its member.
struct TextTableEntry {
    const char16_t *key;
    TextLookup (*read)(const TextMembers &texts);
};

constexpr int textKeyCount = 231;
using TextTable = std::array<TextTableEntry, textKeyCount>;

// Every key, in the order of the tables.
const TextTable &textTable();

void fillEnglishTexts(TextMembers &texts);
void fillJapaneseTexts(TextMembers &texts);
