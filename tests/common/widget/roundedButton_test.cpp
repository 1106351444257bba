/*
 * Checks that RoundedButton draws pixel for pixel what a QPushButton with the matching style sheet
 * draws, placed side by side on the same dark background, at rest, held down and with keyboard
 * focus.
 */
#include "common/theme/appFonts.h"
#include "common/widget/roundedButton.h"
#include "widgetTestSupport.h"

#include <QImage>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

// The button stands for a push button with the style sheet below: side by side on one background,
// the two must look the same to the pixel, held down and with the keyboard's focus too.
TEST(RoundedButtonTest, DrawsWhatTheStyleSheetItStandsForDraws)
{
    struct Case {
        QString text;
        bool icon;
        int padding;
        QSize size;
        QColor background;
    };
    // With an icon, text alone, and no text with no padding at a taller size.
    const Case cases[] = {
        {QStringLiteral("Official Web"), true, 12, {200, 35}, QColor(0x40C4FF)},
        {QStringLiteral("YouTube"), false, 12, {200, 35}, QColor(0x1976D2)},
        {QString(), false, 0, {200, 50}, QColor(0x2196F3)},
    };
    auto window = shownWindow({500, 300});
    window->setAutoFillBackground(true);
    QPalette dark = window->palette();
    dark.setColor(QPalette::Window, QColor(0x2C2C2C));
    window->setPalette(dark);
    // Grabs the window's region under the button, not the button alone, so the background around
    // the rounded corners is compared too.
    const auto look = [&](QWidget *button) { return window->grab(button->geometry()).toImage(); };

    for (const Case &c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        auto *sheet = new QPushButton(c.text, window.get());
        auto *own = new RoundedButton(c.text, window.get());
        // Both buttons get the same size, font and icon; only how the look is set differs.
        for (QPushButton *button : {sheet, static_cast<QPushButton *>(own)}) {
            button->setFixedSize(c.size);
            button->setFont(AppFonts::textFont(14, 500));
            if (c.icon)
                button->setIcon(AppFonts::glyphIcon(0xe80b, Qt::white));
            button->show();
        }
        sheet->move(10, 10);
        own->move(250, 10);
        sheet->setStyleSheet(QStringLiteral("QPushButton { background: %1; color: white; border: none; border-radius: 4px; "
                                            "text-align: left; padding-left: %2px; }")
                                 .arg(c.background.name())
                                 .arg(c.padding));
        // The same colour and padding as the style sheet, given through setters.
        own->setBackground(c.background);
        own->setLeftPadding(c.padding);

        EXPECT_EQ(look(sheet), look(own)) << "at rest";
        sheet->setDown(true);
        own->setDown(true);
        EXPECT_EQ(look(sheet), look(own)) << "held down";
        sheet->setDown(false);
        own->setDown(false);
        // Without this attribute a focus frame would not be drawn for keyboard focus, and the
        // focused images would not differ.
        window->setAttribute(Qt::WA_KeyboardFocusChange);
        sheet->setFocus(Qt::TabFocusReason);
        const QImage sheetFocused = look(sheet);
        own->setFocus(Qt::TabFocusReason);
        EXPECT_EQ(sheetFocused, look(own)) << "focused from the keyboard";
        // Once the own button takes focus, the sheet button loses its frame, proving the frame
        // actually shows in the compared image.
        EXPECT_NE(sheetFocused, look(sheet)) << "the focus frame is drawn";
        delete sheet;
        delete own;
    }
}

}  // namespace
