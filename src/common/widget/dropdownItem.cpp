#include "common/widget/dropdownItem.h"

#include "common/theme/appFonts.h"
#include "common/theme/appTheme.h"

#include <QAbstractItemView>
#include <QKeyEvent>
#include <QPainter>
#include <QWheelEvent>

namespace {
constexpr int arrowSize = 24;
constexpr int controlHeight = 48;

QColor underlineColor() { return ThemeColors::byMode(0xB3FFFFFF, 0xDD000000); }
}  // namespace

DropdownItem::DropdownItem(Fields fields, QWidget *parent) : QComboBox(parent)
{
    // A font handed to a drop-down builds its pop-up at once; one that comes from the parent builds
    // nothing until the pop-up opens.
    const QFont text = AppFonts::textFont(14, 400);
    if (font() != text)
        setFont(text);
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);  // as wide as its widest item
    connect(this, &QComboBox::activated, this, &DropdownItem::choose);
    setFields(std::move(fields));
}

void DropdownItem::setFields(Fields fields)
{
    const bool itemsChanged = fields.items != _fields.items;
    _fields = std::move(fields);
    if (itemsChanged) {
        _sizeHint.reset();
        QSignalBlocker quiet(this);
        clear();
        addItems(_fields.items);
    }
    showValue();
    if (itemsChanged)
        updateGeometry();  // the width follows the widest item; asking the layout again is costly
    update();
}

// The value shown is always the one last given, so the same value again changes nothing.
void DropdownItem::setValue(const std::optional<QString> &value)
{
    if (value == _fields.value)
        return;
    Fields next = _fields;
    next.value = value;
    setFields(std::move(next));
}

void DropdownItem::showValue()
{
    QSignalBlocker quiet(this);
    setCurrentIndex(_fields.value ? static_cast<int>(_fields.items.indexOf(*_fields.value)) : -1);
}

// The choice is remembered and reported; what is shown stays the screen's value until the screen
// gives a new one (possibly from inside onChanged).
void DropdownItem::choose(int index)
{
    if (index < 0 || index >= _fields.items.size())
        return;
    const QString choice = _fields.items.at(index);
    _selectedValue = choice;
    showValue();
    update();
    // Copies: a screen that gives new fields from inside onChanged replaces these while they run.
    const ChangeOperation onChanged = _fields.onChanged;
    const QString key = _fields.key;
    if (onChanged)
        onChanged(key, choice);
}

void DropdownItem::showPopup()
{
    // The menu takes the display mode of the moment it opens.
    QPalette menu = view()->palette();
    menu.setColor(QPalette::Base, ThemeColors::dialogBackground());
    menu.setColor(QPalette::Window, ThemeColors::dialogBackground());
    menu.setColor(QPalette::Text, ThemeColors::mainText());
    menu.setColor(QPalette::WindowText, ThemeColors::mainText());
    view()->setPalette(menu);
    view()->window()->setPalette(menu);
    view()->setFont(AppFonts::textFont(14, 400));
    QComboBox::showPopup();
}

QSize DropdownItem::sizeHint() const
{
    if (!_sizeHint) {
        const QFontMetrics metrics(font());
        int widest = 0;
        for (const QString &item : _fields.items)
            widest = std::max(widest, metrics.horizontalAdvance(item));
        _sizeHint = QSize(widest + arrowSize + 8, controlHeight);
    }
    return *_sizeHint;
}

void DropdownItem::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        _sizeHint.reset();
    QComboBox::changeEvent(event);
}

void DropdownItem::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QRect textArea = rect().adjusted(0, 0, -arrowSize, 0);
    painter.setFont(font());
    painter.setPen(ThemeColors::mainText());
    painter.drawText(textArea, Qt::AlignLeft | Qt::AlignVCenter, currentIndex() >= 0 ? currentText() : QString());
    AppFonts::drawIcon(painter, QRect(width() - arrowSize, 0, arrowSize, height()), MaterialIcon::arrowDropDown,
                       arrowSize, ThemeColors::secondaryText());
    if (_fields.underline)
        painter.fillRect(QRect(0, height() - 1, width(), 1), underlineColor());
    if (hasFocus()) {
        QColor focus = ThemeColors::secondaryText();
        focus.setAlphaF(0.12);
        painter.fillRect(rect(), focus);
    }
}

// A turn of the wheel scrolls the page, not the choice; keys open the menu as a click does.
void DropdownItem::wheelEvent(QWheelEvent *event) { event->ignore(); }

void DropdownItem::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Up:
    case Qt::Key_Down:
        showPopup();
        event->accept();
        return;
    default:
        event->ignore();
    }
}
