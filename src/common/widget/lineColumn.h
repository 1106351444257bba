#pragma once

#include <QLayout>
#include <QList>

#include <optional>

// Items one under another at their own heights across the whole width, with the room left below
// them: an item added or removed moves only the items after it. An item that starts past the bottom
// (the list is laid out in the height it had before it grows to a new line) gets no height until the
// list has grown, so that nothing else moves and its parts have nothing to draw. (A box layout
// squeezes every line into the old height and moves it back once the list has grown; and thousands
// of lines shown with a height all ask to be drawn, wherever they are, each at the cost of a search
// through its sibling lines.) The channel page keeps its registered lines in blocks of these.
class LineColumn : public QLayout {
public:
    explicit LineColumn(QWidget *parent) : QLayout(parent) {}
    ~LineColumn() override;

    void addItem(QLayoutItem *item) override;
    int count() const override { return int(_items.size()); }
    QLayoutItem *itemAt(int index) const override { return _items.value(index); }
    QLayoutItem *takeAt(int index) override;
    QSize sizeHint() const override { return measured().hint; }
    QSize minimumSize() const override { return measured().minimum; }
    void invalidate() override;
    void setGeometry(const QRect &rect) override;

private:
    struct Sizes {
        QSize hint;
        QSize minimum;  // as narrow as an item may be, as tall as the items
    };
    const Sizes &measured() const;

    QList<QLayoutItem *> _items;
    mutable std::optional<Sizes> _measured;
};
