#pragma once

#include <QComboBox>
#include <QStringList>

#include <functional>
#include <optional>

// A drop-down list of texts. It shows the `value` its screen gives it, not the last choice: a
// screen that keeps its own copy of the setting shows a new choice when it sets the new value.
class DropdownItem : public QComboBox {
    Q_OBJECT
public:
    using ChangeOperation = std::function<void(const QString &key, const QString &value)>;

    struct Fields {
        ChangeOperation onChanged;       // called once after each choice
        QString key;                     // reported back with each choice, such as "keyboard"
        QStringList items;               // the choices, in the order shown
        std::optional<QString> value;    // the choice shown; one of items, or nothing
        bool underline = false;          // a bottom border under the control
    };

    explicit DropdownItem(Fields fields, QWidget *parent = nullptr);

    void setFields(Fields fields);
    void setValue(const std::optional<QString> &value);  // the same fields with another value
    const Fields &fields() const { return _fields; }
    std::optional<QString> selectedValue() const { return _selectedValue; }

    void showPopup() override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void changeEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void choose(int index);
    void showValue();

    Fields _fields;
    std::optional<QString> _selectedValue;
    // The width of the widest item in the font, measured once: a layout asks for it many times, and
    // measuring every item each time made a page of a few thousand drop-downs take seconds to open.
    // Forgotten when the items or the font change.
    mutable std::optional<QSize> _sizeHint;
};
