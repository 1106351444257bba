#include "common/widget/lineColumn.h"
#include "widgetTestSupport.h"

#include <QWidget>

#include <gtest/gtest.h>

#include <string>

namespace {

// A line that asks for its own height.
class Line : public QWidget {
public:
    Line(int height, QWidget *parent) : QWidget(parent), _height(height) {}
    QSize sizeHint() const override { return {60, _height}; }
    QSize minimumSizeHint() const override { return {20, _height}; }

private:
    int _height;
};

// Where each shown line lands, in `within`'s coordinates.
QList<QRect> placesOf(const QList<QWidget *> &lines, const QWidget *within)
{
    QList<QRect> places;
    for (const QWidget *line : lines)
        if (!line->isHidden())
            places.append(QRect(line->mapTo(within, QPoint(0, 0)), line->size()));
    return places;
}

// Nothing when the places run one under another from `top`, each at its line's own height, with
// exactly `spacing` between two, across the same width; else the first place that does not.
std::string firstFault(const QList<QRect> &places, const QList<int> &heights, int top, int left, int width, int spacing)
{
    int expectedTop = top;
    for (qsizetype i = 0; i < places.size(); ++i) {
        const QRect &p = places.at(i);
        const std::string at = "line " + std::to_string(i) + " ";
        if (p.top() < expectedTop)
            return at + "overlaps the line above by " + std::to_string(expectedTop - p.top());
        if (p.top() > expectedTop)
            return at + "leaves a gap of " + std::to_string(p.top() - expectedTop) + " above it";
        if (p.height() != heights.at(i))
            return at + "is " + std::to_string(p.height()) + " high, not " + std::to_string(heights.at(i));
        if (p.left() != left || p.width() != width)
            return at + "does not span the width";
        expectedTop = p.top() + p.height() + spacing;
    }
    return {};
}

class LineColumnTest : public ::testing::Test {
protected:
    static constexpr int spacing = 2;
    static constexpr int margin = 4;

    LineColumnTest() : column(new LineColumn(&frame))
    {
        column->setSpacing(spacing);
        column->setContentsMargins(margin, margin, margin, margin);
    }
    QList<QWidget *> addLines(const QList<int> &heights)
    {
        QList<QWidget *> added;
        for (int h : heights) {
            auto *line = new Line(h, &frame);
            column->addWidget(line);
            added.append(line);
        }
        return added;
    }
    void layOut(int height = 1000) { column->setGeometry(QRect(0, 0, 200, height)); }

    QWidget frame;
    LineColumn *column;
};

// Lines of any height land one under another, each at its own height, the spacing between them and
// nothing else, and the column asks for just that room.
TEST_F(LineColumnTest, LinesLandOneUnderAnotherWithoutOverlapOrGap)
{
    const QList<int> heights{10, 25, 3, 40, 1, 17};
    const QList<QWidget *> lines = addLines(heights);
    layOut();
    EXPECT_EQ(firstFault(placesOf(lines, &frame), heights, margin, margin, 200 - 2 * margin, spacing), "");
    int total = 2 * margin + spacing * int(heights.size() - 1);
    for (int h : heights)
        total += h;
    EXPECT_EQ(column->sizeHint().height(), total);
    EXPECT_EQ(column->minimumSize().height(), total);
    EXPECT_EQ(column->sizeHint().width(), 60 + 2 * margin);
}

// A hidden line takes no room; a line that goes moves only the lines after it, which close up.
TEST_F(LineColumnTest, AHiddenOrRemovedLineLeavesNoGap)
{
    QList<int> heights{12, 30, 8, 22, 5};
    QList<QWidget *> lines = addLines(heights);
    lines.at(1)->hide();
    layOut();
    EXPECT_EQ(firstFault(placesOf(lines, &frame), {12, 8, 22, 5}, margin, margin, 192, spacing), "");

    lines.at(1)->show();
    const QRect firstBefore = lines.at(0)->geometry();
    column->removeWidget(lines.at(2));
    delete lines.takeAt(2);
    heights.removeAt(2);
    layOut();
    EXPECT_EQ(lines.at(0)->geometry(), firstBefore) << "a line above the one that went moved";
    EXPECT_EQ(firstFault(placesOf(lines, &frame), heights, margin, margin, 192, spacing), "");
}

// A line that starts past the bottom of the room gets no height until the room has grown; the lines
// above it stay where they are, and once the room is there it lands under them.
TEST_F(LineColumnTest, ALinePastTheBottomWaitsForTheRoom)
{
    const QList<int> heights{20, 20, 20};
    const QList<QWidget *> lines = addLines(heights);
    layOut(2 * margin + 20 + spacing + 20);  // room for two lines
    const QList<QRect> two = placesOf(lines, &frame);
    EXPECT_EQ(firstFault(two.mid(0, 2), {20, 20}, margin, margin, 192, spacing), "");
    EXPECT_EQ(two.at(2).height(), 0);
    layOut();
    EXPECT_EQ(firstFault(placesOf(lines, &frame), heights, margin, margin, 192, spacing), "");
}

// The channel page's form: blocks that are columns of lines themselves, in a column with the same
// spacing. Across a block's end the lines run on as within a block, and a block that loses a line
// closes up with the blocks after it.
TEST(LineColumnBlocks, LinesRunOnAcrossBlocksWithoutOverlapOrGap)
{
    constexpr int spacing = 2;
    QWidget frame;
    auto *blocks = new LineColumn(&frame);
    blocks->setContentsMargins(4, 4, 4, 4);
    blocks->setSpacing(spacing);
    QList<QWidget *> lines;
    QList<int> heights;
    QList<QWidget *> blockWidgets;
    for (int b = 0; b < 3; ++b) {
        auto *block = new QWidget(&frame);
        auto *column = new LineColumn(nullptr);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(spacing);
        block->setLayout(column);
        for (int i = 0; i < 4; ++i) {
            const int height = 18 + (b * 4 + i) % 5;
            auto *line = new Line(height, block);
            column->addWidget(line);
            lines.append(line);
            heights.append(height);
        }
        blocks->addWidget(block);
        blockWidgets.append(block);
    }
    frame.resize(300, blocks->sizeHint().height());
    frame.show();
    ASSERT_TRUE(waitUntil([&] { return lines.last()->height() == heights.last(); }));
    EXPECT_EQ(firstFault(placesOf(lines, &frame), heights, 4, 4, 292, spacing), "");

    // A line of the middle block goes: the lines after it, in its block and the next, close up.
    blockWidgets.at(1)->layout()->removeWidget(lines.at(5));
    delete lines.takeAt(5);
    heights.removeAt(5);
    ASSERT_TRUE(waitUntil([&] {
        return firstFault(placesOf(lines, &frame), heights, 4, 4, 292, spacing).empty();
    })) << firstFault(placesOf(lines, &frame), heights, 4, 4, 292, spacing);
}

}  // namespace
