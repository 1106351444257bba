/*
 * Implements the key picker page. It shows a prompt, then a box with the current key string beside
 * Clear, OK, Cancel and a status line. Under these come a row of tab buttons and an area where one
 * of four panels is shown. A panel is built the first time its tab is chosen and kept afterwards.
 * Every panel reports keys through setKey, which stores currentKey and calls refresh. refresh
 * redraws the key box, builds the chosen panel if needed, hands the key to each ModifierPanel and
 * shows only the chosen panel. OK pops the page with currentKey, and Cancel pops it without a
 * value.
 */
#include "keySelection.h"

#include "common/theme/appFonts.h"
#include "common/theme/appTheme.h"
#include "common/widget/baseFrame.h"
#include "common/widget/navigationStack.h"
#include "common/widget/statusLine.h"
#include "common/widget/styleSheet.h"
#include "common/widget/tn.h"
#include "i18n/localeSettings.h"
#include "input/core/panelKey.h"
#include "input/keyboard.h"
#include "input/macro.h"
#include "input/numPad.h"
#include "input/pad.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

constexpr int pickerControlHeight = 45;
const QSize keyBoxSize(350, pickerControlHeight);
// Font sizes showInKeyBox tries, from this largest one down to smallestKeyBoxFontSize.
constexpr int keyBoxFontSize = 18;
constexpr int smallestKeyBoxFontSize = 10;

// The key box keeps its size, so the buttons beside it never move: a key string too long for one
// line at the box's font takes a smaller one, and then a second line.
void showInKeyBox(QLabel *box, const QString &keyString)
{
    box->ensurePolished();  // the frame of its style sheet narrows the room
    const QRect room = box->contentsRect();
    // Measures the text in a rectangle as wide as the box's content area and very tall, then
    // checks both width and height against the room.
    const auto fits = [&](const QFont &font, bool wrap) {
        const QRect needed = QFontMetrics(font).boundingRect(QRect(0, 0, room.width(), 10000),
                                                             wrap ? Qt::TextWordWrap : 0, keyString);
        return needed.width() <= room.width() && needed.height() <= room.height();
    };
    // These are the values used when nothing fits: the smallest size, wrapped.
    QFont font = AppFonts::textFont(smallestKeyBoxFontSize, 700);
    bool wrap = true;
    // Calling the lambda at once lets a single return leave both loops. Every size from 18 down to
    // 10 is tried on one line first, and only then with wrapping, so one line at 10 wins over two
    // lines at 18.
    [&] {
        for (bool twoLines : {false, true}) {
            for (int size = keyBoxFontSize; size >= smallestKeyBoxFontSize; --size) {
                const QFont candidate = AppFonts::textFont(size, 700);
                if (fits(candidate, twoLines)) {
                    font = candidate;
                    wrap = twoLines;
                    return;
                }
            }
        }
    }();
    box->setFont(font);
    box->setWordWrap(wrap);
    box->setText(keyString);
}

// A button as wide as its text needs, at least `minimum`.
FilledButton *textButton(const QString &text, const QColor &colour, int minimum, int height, QWidget *parent)
{
    const QFontMetrics metrics(AppFonts::textFont(12, 500));
    // 32 pixels are added to the measured text. Text 50 pixels wide gives max(100, 82) = 100 with
    // a minimum of 100, and 90 pixels gives 122.
    const int width = std::max(minimum, metrics.horizontalAdvance(text) + 32);
    return new FilledButton(text, colour, QSize(width, height), parent);
}

} // namespace

KeySelection::KeySelection(QString initialKey_, QStringList keyList_, const ParamMap &params_, QString deviceName_,
                           int singleKey_, QWidget *parent)
    : QWidget(parent), initialKey(std::move(initialKey_)), keyList(std::move(keyList_)), params(params_),
      deviceName(std::move(deviceName_)), singleKey(singleKey_)
{
    setObjectName(QStringLiteral("keySelection"));
    // currentKey starts as the key handed in, so the first refresh shows it.
    currentKey = initialKey;
    const auto &t = texts();
    // The order of the four labels matches the indices panel() switches on: keyboard, num-pad,
    // pad, macro.
    tabLabels = {t.input.keyboard, t.input.nmf, t.input.pad, t.input.macro};
    // buildBody must run before refresh, because refresh uses _keyBox, _panelArea and the
    // null-filled _panels.
    _frame = new BaseFrame(t.input.title, buildBody(), this);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(_frame);
    refresh();
}

QCoro::Task<std::optional<QString>> KeySelection::open(QWidget *from, QString initialKey, QStringList keyList,
                                                       ParamMap params, QString deviceName, int singleKey)
{
    NavigationStack *stack = NavigationStack::of(from);
    // Without a navigation stack above from, no page is made and the result is empty.
    if (!stack)
        co_return std::nullopt;
    // The page is made without a parent and handed to the stack's push, whose result is returned.
    auto *page = new KeySelection(std::move(initialKey), std::move(keyList), params, std::move(deviceName), singleKey);
    co_return co_await stack->push<QString>(page);
}

QWidget *KeySelection::buildBody()
{
    const auto &t = texts();
    auto *body = new QWidget;
    auto *column = new QVBoxLayout(body);
    column->setContentsMargins(20, 16, 20, 20);
    column->setSpacing(12);

    _prompt = new TN(t.input.selectKey, 16, 400, ThemeColors::mainText(), body);
    column->addWidget(_prompt);

    auto *keyRow = new QHBoxLayout;
    keyRow->setSpacing(10);
    _keyBox = new QLabel(body);
    _keyBox->setObjectName(QStringLiteral("currentKey"));
    _keyBox->setFont(AppFonts::textFont(keyBoxFontSize, 700));
    _keyBox->setFixedSize(keyBoxSize);
    // The horizontal margins narrow contentsRect, which is the room showInKeyBox measures against.
    _keyBox->setContentsMargins(12, 0, 12, 0);
    // Plain text format, so a key string is never read as markup.
    _keyBox->setTextFormat(Qt::PlainText);
    keyRow->addWidget(_keyBox);
    const struct {
        QString text;
        QColor colour;
        const char *objectName;
        void (KeySelection::*press)();
    } buttons[] = {
        {t.clear, QColor(KeyColour::red), "clearButton", nullptr},
        {t.ok, AppTheme::successButtonColor(), "okButton", &KeySelection::ok},
        {t.cancel, AppTheme::secondaryButtonColor(), "cancelButton", &KeySelection::cancel},
    };
    for (const auto &b : buttons) {
        FilledButton *button = textButton(b.text, b.colour, 100, pickerControlHeight, body);
        button->setObjectName(QString::fromLatin1(b.objectName));
        // Clear has no member function. Its null press pointer sends it to the other branch, which
        // sets an empty key.
        if (b.press)
            connect(button, &QPushButton::clicked, this, b.press);
        else
            connect(button, &QPushButton::clicked, this, [this] { setKey(QString()); });
        keyRow->addWidget(button);
        _buttons.append(button);
    }
    // In the room the buttons leave: a message widens nothing and the row keeps its height, so no
    // control moves.
    keyRow->addSpacing(6);
    _status = new StatusLine(14, 400, QColor::fromRgba(StatusLine::red), body);
    _status->setWordWrap(true);
    // Ignored in both directions means the status line's size hint plays no part in the row's
    // size.
    _status->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    keyRow->addWidget(_status, 1);
    column->addLayout(keyRow);

    auto *tabRow = new QHBoxLayout;
    tabRow->setSpacing(8);
    _sourceLabel = new TN(t.input.source, 16, 500, ThemeColors::mainText(), body);
    tabRow->addWidget(_sourceLabel);
    tabRow->addSpacing(8);
    for (int i = 0; i < tabLabels.size(); ++i) {
        FilledButton *tab = textButton(tabLabels[i], AppTheme::primaryButtonColor(), 120, 36, body);
        tab->setObjectName(QStringLiteral("tab") + QString::number(i));
        // The position of the tab's text in tabLabels chooses the panel.
        connect(tab, &QPushButton::clicked, this, [this, text = tabLabels[i]] { selectTab(int(tabLabels.indexOf(text))); });
        tabRow->addWidget(tab);
        _tabs.append(tab);
    }
    tabRow->addStretch(1);
    column->addLayout(tabRow);

    _panelArea = new QVBoxLayout;
    _panelArea->setContentsMargins(0, 8, 0, 0);
    column->addLayout(_panelArea);
    column->addStretch(1);
    // One null slot per tab. panel() fills a slot the first time it is used.
    for (int i = 0; i < tabLabels.size(); ++i)
        _panels.append(nullptr);
    return body;
}

QWidget *KeySelection::panel(int index)
{
    // An index outside the tabs gives nullptr, and refresh then hides every panel.
    if (index < 0 || index >= _panels.size())
        return nullptr;
    if (_panels[index])
        return _panels[index];
    // Every panel reports through setKey, so a press both stores the key and redraws the page.
    const KeyCallback onKey = [this](const QString &key) { setKey(key); };
    QWidget *built = nullptr;
    switch (index) {
    case 0:
        // Panels are made without a parent. Adding them to _panelArea reparents them to the body.
        built = new InputKeyboard(onKey, currentKey, params, singleKey);
        break;
    case 1:
        built = new InputNumPad(onKey, currentKey, params, deviceName, singleKey);
        break;
    case 2:
        built = new InputPad(onKey, params, deviceName);
        break;
    // Index 3 is the only value that reaches default, since the range check leaves 0 to 3 for the
    // four tabs.
    default:
        built = new InputMacro(onKey, params, deviceName, singleKey);
        break;
    }
    _panels[index] = built;
    _panelArea->addWidget(built);
    return built;
}

void KeySelection::showStatus(const QString &message, int seconds) { _status->textUpdate(message, seconds); }

QString KeySelection::statusText() const { return _status->text(); }

void KeySelection::setKey(const QString &key)
{
    currentKey = key;
    refresh();
}

void KeySelection::selectTab(int index)
{
    // There is no range check here. panel() returns nullptr for an out-of-range index.
    tabIndex = index;
    refresh();
}

void KeySelection::refresh()
{
    // The style sheet is built from the current theme colours on each refresh, so a change of
    // display mode shows on the next key or tab change.
    applyStyleSheet(_keyBox, QStringLiteral("QLabel { color: %1; border: 1px solid %2; border-radius: 4px; }")
                                 .arg(ThemeColors::mainText().name(QColor::HexArgb),
                                      ThemeColors::secondaryText().name(QColor::HexArgb)));
    showInKeyBox(_keyBox, currentKey);  // after the style sheet, which sets the frame the text has inside
    // The chosen panel is built before the loop, so the loop updates and shows it like the others.
    QWidget *shown = panel(tabIndex);
    for (QWidget *p : std::as_const(_panels)) {
        if (!p)
            continue;
        if (auto *withModifiers = qobject_cast<ModifierPanel *>(p))
            withModifiers->setCurrentKey(currentKey);
        p->setVisible(p == shown);
    }
}

void KeySelection::ok()
{
    // With no stack above the page, OK does nothing.
    if (NavigationStack *stack = NavigationStack::of(this))
        stack->pop<QString>(this, currentKey);
}

void KeySelection::cancel()
{
    // Cancel pops the page without handing back a value.
    if (NavigationStack *stack = NavigationStack::of(this))
        stack->pop(this);
}
