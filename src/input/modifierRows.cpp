/*
 * Implements the combination rows and the panel base that feeds them the current key. ModifierRows
 * builds a heading and a line of modifier buttons for the inner row and then for the outer row. A
 * press runs applyModifier on the stored key string and reports the result through the callback.
 * ModifierPanel keeps the current key and passes each update on to its rows, once makeModifierRows
 * has created them.
 */
#include "input/modifierRows.h"

#include "common/widget/filledButton.h"
#include "common/widget/tn.h"
#include "i18n/localeSettings.h"
#include "input/core/panelKey.h"
#include "input/keyLines.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

ModifierRows::ModifierRows(KeyCallback onKey, QString currentKey, QWidget *parent)
    : QWidget(parent), _onKey(std::move(onKey)), _currentKey(std::move(currentKey))
{
    setObjectName(QStringLiteral("modifierRows"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(int(keySpacing));
    // Inner is drawn first. The Outer row gets 8 extra pixels of room above its heading.
    for (const ModifierRow row : {ModifierRow::Inner, ModifierRow::Outer}) {
        if (row == ModifierRow::Outer)
            column->addSpacing(8);
        // The heading number is the row's enum value plus one, so the row with value 0 is headed
        // "... 1".
        const int number = int(row) + 1;
        column->addWidget(panelHeading(texts().input.combiKey + QLatin1Char(' ') + QString::number(number), this));
        auto *line = new QHBoxLayout;
        line->setSpacing(int(keySpacing));
        for (const QString &name : modifierNames())
            line->addWidget(KBC(row, name));
        line->addStretch(1);
        column->addLayout(line);
    }
}

QWidget *ModifierRows::KBC(ModifierRow row, const QString &modifierName)
{
    auto *button = new FilledButton(modifierName, KeyColour::grey, QSize(95, 30), this);
    button->setObjectName(QStringLiteral("KBC") + QString::number(int(row)) + QLatin1Char(':') + modifierName);
    // row and modifierName are captured by value, so each button keeps its own pair.
    connect(button, &QPushButton::clicked, this, [this, row, modifierName] { press(row, modifierName); });
    return button;
}

void ModifierRows::press(ModifierRow row, const QString &modifierName)
{
    // When applyModifier returns nothing, for example over an empty key string, onKey is not
    // called and the key stays as it was.
    if (const std::optional<QString> edited = applyModifier(_currentKey, row, modifierName))
        _onKey(*edited);
}

ModifierPanel::ModifierPanel(QString currentKey_, QWidget *parent) : QWidget(parent), currentKey(std::move(currentKey_)) {}

void ModifierPanel::setCurrentKey(const QString &key)
{
    currentKey = key;
    // Before makeModifierRows runs there are no rows to update. The key is still stored, so rows
    // made later start from it.
    if (_modifiers)
        _modifiers->setCurrentKey(key);
}

ModifierRows *ModifierPanel::makeModifierRows(const KeyCallback &onKey)
{
    // The rows are children of the panel. _modifiers keeps the pointer so that setCurrentKey can
    // reach them.
    _modifiers = new ModifierRows(onKey, currentKey, this);
    return _modifiers;
}
