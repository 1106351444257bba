#pragma once

#include <QLineEdit>

// A one-line field with an underline: white at 70 % / grey while it is not focused, blue while it
// is. Each time it gains the focus its whole text is selected, so typing replaces it.
class TextEditingField : public QLineEdit {
    Q_OBJECT
public:
    explicit TextEditingField(const QString &text, QWidget *parent = nullptr);

protected:
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
};
