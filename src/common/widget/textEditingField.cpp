/*
 * Draws a frameless line edit with transparent backgrounds and paints its own underline at the
 * bottom edge, thicker and in the focus colour while focused. The focus handlers call update so
 * that this underline is repainted when focus changes.
 */
#include "common/widget/textEditingField.h"

#include "common/theme/appFonts.h"
#include "common/theme/appTheme.h"

#include <QFocusEvent>
#include <QPainter>

TextEditingField::TextEditingField(const QString &text, QWidget *parent) : QLineEdit(text, parent)
{
    setFrame(false);
    setFont(AppFonts::textFont(16, 400));
    setMinimumWidth(232);
    setMinimumHeight(36);
    // Keeps the text clear of the underline, which is painted over the bottom one or two rows.
    setTextMargins(0, 4, 0, 6);
    QPalette p = palette();
    p.setColor(QPalette::Text, ThemeColors::mainText());
    p.setColor(QPalette::Base, Qt::transparent);
    p.setColor(QPalette::Window, Qt::transparent);
    p.setColor(QPalette::Highlight, ThemeColors::focusedUnderline());
    p.setColor(QPalette::HighlightedText, Qt::white);
    setPalette(p);
}

void TextEditingField::focusInEvent(QFocusEvent *event)
{
    QLineEdit::focusInEvent(event);
    // This runs after the base handler, so the selection set there is replaced by the whole text.
    selectAll();
    update();
}

void TextEditingField::focusOutEvent(QFocusEvent *event)
{
    QLineEdit::focusOutEvent(event);
    // The underline's thickness and colour depend on the focus, and the base class would not
    // repaint for them.
    update();
}

void TextEditingField::paintEvent(QPaintEvent *event)
{
    // The base paints the text first, so the underline lies over it.
    QLineEdit::paintEvent(event);
    QPainter painter(this);
    const bool focused = hasFocus();
    const int thickness = focused ? 2 : 1;
    painter.fillRect(QRect(0, height() - thickness, width(), thickness),
                     focused ? ThemeColors::focusedUnderline() : ThemeColors::inputUnderline());
}
