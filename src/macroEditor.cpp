/*
 * Builds the macro editor's four columns and mirrors the state of MacroEditorLogic into them. User
 * actions go straight to logic methods; the longer ones are coroutine tasks started without
 * awaiting. refresh reads state() and rewrites the lists, dropdowns, number fields, error lines,
 * button colours and busy overlay. The logic reaches back into the interface only through the
 * seams set in connectLogic: the key selection page and two editing dialogs. ReorderList handles
 * dragging steps and reports each drop as a (from, dropAt) pair; the steps column passes that to
 * the logic's moveCommand and then redraws.
 */
#include "macroEditor.h"

#include "common/const/choiceLists.h"
#include "common/func/backgroundStep.h"
#include "common/theme/appFonts.h"
#include "common/theme/appTheme.h"
#include "common/widget/baseFrame.h"
#include "common/widget/dialogs.h"
#include "common/widget/dropdownItem.h"
#include "common/widget/filledButton.h"
#include "common/widget/navigationStack.h"
#include "common/widget/overlayLoading.h"
#include "common/widget/statusLine.h"
#include "common/widget/textList.h"
#include "common/widget/textEditingField.h"
#include "common/widget/tn.h"
#include "i18n/localeSettings.h"
#include "keySelection.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>

#include <functional>

namespace {

// The four columns, ten slot buttons to a row, fit the window's start width of 1200.
constexpr int columnWidth = 220;
constexpr int macroColumnGap = 16;
constexpr int listHeight = 380;
constexpr int slotsPerRow = 10;
constexpr int slotGap = 4;
const QSize slotButtonSize(40, 36);
constexpr int saveRowGap = 8;
// (220 − 8) / 2 = 106, so Save and Save As fit side by side in one column: 106 + 8 + 106 = 220.
const QSize wideButtonSize((columnWidth - saveRowGap) / 2, 40);

// The one text of the page that stays English in every language.
const QString iterationNotANumber = QStringLiteral("Enter the number.");

// A list whose rows are reordered by dragging one with the mouse: pressed on a row, moved further
// than a click moves, and released before another row (or below the last). The list itself moves
// nothing: it hands over (dragged row, row it was dropped before) and its owner redraws it. The drag
// stays inside the list, so no system drag is involved.
class ReorderList : public QListWidget {
public:
    // This may be left empty; the release handler checks it before calling.
    std::function<void(int from, int dropAt)> onMove;

protected:
    void mousePressEvent(QMouseEvent *event) override
    {
        QListWidget::mousePressEvent(event);
        // The base handler runs first, so a press still selects the row normally. A drag can start
        // only from a left-button press on a row; a press on empty space gives row -1.
        _from = event->button() == Qt::LeftButton ? indexAt(event->position().toPoint()).row() : -1;
        _pressedAt = event->position().toPoint();
        _dropAt = -1;
    }
    void mouseMoveEvent(QMouseEvent *event) override
    {
        const QPoint at = event->position().toPoint();
        if (_from >= 0 && (event->buttons() & Qt::LeftButton) &&
            (_dropAt >= 0 || (at - _pressedAt).manhattanLength() >= QApplication::startDragDistance())) {
            _dropAt = dropRowAt(at);
            viewport()->update();
            return;  // a drag, not a selection sweep
        }
        QListWidget::mouseMoveEvent(event);
    }
    void mouseReleaseEvent(QMouseEvent *event) override
    {
        // Both fields are cleared before onMove runs, so a redraw triggered by the owner's refresh
        // paints no drop line.
        const int from = _from;
        const int dropAt = _dropAt;
        _from = -1;
        _dropAt = -1;
        // Only a release without a drag reaches the base handler, so a drag does not also count as
        // a tap on the row.
        if (dropAt < 0) {
            QListWidget::mouseReleaseEvent(event);
            return;
        }
        // The press had the view mark the row; the owner's redraw shows its own selection again.
        setState(NoState);
        viewport()->update();
        if (onMove)
            onMove(from, dropAt);
    }
    void paintEvent(QPaintEvent *event) override
    {
        QListWidget::paintEvent(event);
        if (_dropAt < 0)
            return;
        // Where the row will land: a line above the row it goes before.
        const int y = _dropAt < count() ? visualItemRect(item(_dropAt)).top()
                                        : (count() ? visualItemRect(item(count() - 1)).bottom() + 1 : 0);
        QPainter painter(viewport());
        painter.setPen(QPen(AppTheme::primaryButtonColor(), 2));
        painter.drawLine(0, y, viewport()->width(), y);
    }

private:
    // Over a row, the lower half drops after it and the upper half before it. For a row 2 centred
    // at y 50, y 60 gives 3 and y 40 gives 2. Away from any row, a point above the viewport gives
    // 0 and any other point gives count(), the end.
    int dropRowAt(QPoint at) const
    {
        const QModelIndex over = indexAt(at);
        if (!over.isValid())
            return at.y() < 0 ? 0 : count();
        return at.y() > visualRect(over).center().y() ? over.row() + 1 : over.row();
    }

    int _from = -1;
    int _dropAt = -1;
    QPoint _pressedAt;
};

// Returns the same list it was given, with the fixed column size and single selection set, so one
// call can both configure and assign it.
QListWidget *makeList(QListWidget *list, const char *objectName)
{
    list->setObjectName(QString::fromLatin1(objectName));
    list->setFixedSize(columnWidth, listHeight);
    list->setFont(AppFonts::textFont(14, 400));
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    return list;
}

QVBoxLayout *column(QWidget *widget)
{
    auto *layout = new QVBoxLayout(widget);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    widget->setFixedWidth(columnWidth);
    return layout;
}

// Writing only when the text differs means a refresh during typing that echoes the same text
// leaves the cursor where the user put it.
void showText(TextEditingField *field, const QString &text)
{
    if (field->text() != text)
        field->setText(text);
}

}  // namespace

// The base is built first, so the logic receives copies of address_, deviceName_ and keyList_
// before the member initialisers move from them.
MacroEditor::MacroEditor(QString address_, QString deviceName_, QStringList keyList_, ScreenParams params_,
                         QWidget *parent, DeviceKeyNamesSource deviceKeyNames)
    : LogicPage(new MacroEditorLogic(address_, deviceName_, keyList_), parent), address(std::move(address_)),
      deviceName(std::move(deviceName_)), keyList(std::move(keyList_)), params(std::move(params_)),
      _logic(static_cast<MacroEditorLogic *>(logic()))
{
    setObjectName(QStringLiteral("macroEditor"));
    // Device key names are handed over before open, and open runs before buildBody because the
    // columns read state() (mode names, slot count, release-wait visibility) as they are built.
    _logic->setDeviceKeyNames(std::move(deviceKeyNames));
    _logic->open();
    setUp(texts().macro.title, buildBody());
    connectLogic();
    refresh();
}

void MacroEditor::connectLogic()
{
    // Each seam is used only while this page is there (the logic is its child).
    _logic->setSeams(
        [this](QString initialKey, int singleKey) {
            const ParamMap *map = params.get();
            // When the screen parameters hold no map, the key selection page gets an empty
            // ParamMap instead.
            return KeySelection::open(this, std::move(initialKey), keyList, map ? *map : ParamMap(), deviceName,
                                      singleKey);
        },
        [this](QString label, QString initialText) {
            return DialogUtils::showEditingDialog(this, std::move(label), std::move(initialText));
        },
        [this](QString message) { return DialogUtilsGeneral::showEditingDialog(this, std::move(message)); });
}

QWidget *MacroEditor::buildBody()
{
    auto *body = new QWidget;
    auto *row = new QHBoxLayout(body);
    row->setContentsMargins(16, 16, 16, 20);
    row->setSpacing(macroColumnGap);
    // The columns appear left to right in this order, and each is pinned to the top of the row.
    for (QWidget *part : {filesColumn(), commandsColumn(), stepsColumn(), settingsColumn()})
        row->addWidget(part, 0, Qt::AlignTop);
    row->addStretch(1);
    return body;
}

QVBoxLayout *MacroEditor::headedColumn(QWidget *part, const QString &headingText, const QString &hint)
{
    QVBoxLayout *layout = column(part);
    TN *title = heading(QString());
    title->setText(headingText);
    TN *hintLine = note(QString());
    hintLine->setText(hint);
    hintLine->setMinimumHeight(hintLine->fontMetrics().height());  // an empty hint keeps its line
    layout->addWidget(title);
    layout->addWidget(hintLine);
    return layout;
}

TN *MacroEditor::label(const QString &text, qreal size)
{
    TN *shown = heading(QString(), size);
    shown->setText(text);
    return shown;
}

void MacroEditor::connectRows(QListWidget *list, std::function<void(int)> onTap, std::function<void(int)> onDoubleTap)
{
    // The row is looked up from the item when the signal arrives, so it matches the row currently
    // shown.
    connect(list, &QListWidget::itemClicked, this, [list, onTap](QListWidgetItem *item) { onTap(list->row(item)); });
    connect(list, &QListWidget::itemDoubleClicked, this,
            [list, onDoubleTap](QListWidgetItem *item) { onDoubleTap(list->row(item)); });
}

QWidget *MacroEditor::filesColumn()
{
    const auto &t = texts();
    auto *part = new QWidget;
    QVBoxLayout *layout = headedColumn(part, t.macro.files, t.macro.loadConfig);
    _files = makeList(new QListWidget(part), "macroFileList");
    // A single tap only selects a file; a double tap asks the logic to read it.
    connectRows(_files, [this](int row) { _logic->selectFile(row); }, [this](int row) { _logic->readMacroFile(row); });
    layout->addWidget(_files);

    auto *saveRow = new QHBoxLayout;
    saveRow->setSpacing(saveRowGap);
    const struct {
        QString text;
        const char *name;
        std::function<void()> press;
    } buttons[] = {
        {t.save, "saveButton", [this] { _logic->saveMacrofile(); }},
        {t.saveAs, "saveAsButton", [this] { startWithoutWaiting(_logic->saveAsMacrofile()); }},
        {t.delete_, "deleteButton", [this] { startWithoutWaiting(_logic->deleteMacrofile()); }},
    };
    for (const auto &b : buttons) {
        auto *button = new FilledButton(b.text, AppTheme::primaryButtonColor(), wideButtonSize, part);
        button->setObjectName(QString::fromLatin1(b.name));
        connect(button, &QPushButton::clicked, this, b.press);
        _buttons.append(button);
    }
    saveRow->addWidget(_buttons[0]);
    saveRow->addWidget(_buttons[1]);
    saveRow->addStretch(1);
    layout->addLayout(saveRow);
    layout->addWidget(_buttons[2]);
    return part;
}

QWidget *MacroEditor::commandsColumn()
{
    const auto &t = texts();
    auto *part = new QWidget;
    QVBoxLayout *layout = headedColumn(part, t.macro.commands, t.macro.addCommand);
    _commands = makeList(new QListWidget(part), "commandList");
    // A double tap on a step type adds it as a command, at the place chosen in the position
    // dropdown.
    connectRows(_commands, [this](int row) { _logic->selectCommand(row); }, [this](int row) { startWithoutWaiting(_logic->addCommand(row)); });
    layout->addWidget(_commands);
    layout->addWidget(label(t.macro.addPosition, 14));
    _position = new DropdownItem(
        {[this](const QString &, const QString &value) { _logic->changeAddPosition(value); }, QStringLiteral("position"),
         positionAdding(), positionAdding().first(), true},
        part);
    _position->setObjectName(QStringLiteral("positionDropdown"));
    layout->addWidget(_position);
    return part;
}

QWidget *MacroEditor::stepsColumn()
{
    const auto &t = texts();
    auto *part = new QWidget;
    QVBoxLayout *layout = headedColumn(part, t.macro.config, QString());
    auto *steps = new ReorderList;
    steps->onMove = [this](int from, int dropAt) {
        _logic->moveCommand(from, dropAt);
        refresh();  // also when nothing moved: the view shows the state again
    };
    _steps = makeList(steps, "stepList");
    // ReorderList is created without a parent and is put under the column only after makeList has
    // configured it.
    _steps->setParent(part);
    // A tap selects a step; a double tap opens it for editing.
    connectRows(_steps, [this](int row) { _logic->selectStep(row); }, [this](int row) { startWithoutWaiting(_logic->editCommand(row)); });
    layout->addWidget(_steps);
    auto *remove = new FilledButton(t.macro.deleteCommand, AppTheme::primaryButtonColor(), QSize(columnWidth, 40), part);
    remove->setObjectName(QStringLiteral("deleteCommandButton"));
    connect(remove, &QPushButton::clicked, this, [this] { startWithoutWaiting(_logic->deleteCommand()); });
    _buttons.append(remove);
    layout->addWidget(remove);
    return part;
}

TextEditingField *MacroEditor::numberRow(QVBoxLayout *layout, QWidget *parent, const QString &text, qreal fontSize,
                                         const char *name, int width, std::function<void(const QString &)> onEdited)
{
    auto *row = new QHBoxLayout;
    row->addWidget(label(text + QStringLiteral(" :"), fontSize));
    auto *field = new TextEditingField(QString(), parent);
    field->setObjectName(QString::fromLatin1(name) + QStringLiteral("Field"));
    field->setAlignment(Qt::AlignRight);
    field->setFixedWidth(width);
    connect(field, &QLineEdit::textEdited, this, std::move(onEdited));
    row->addWidget(field);
    row->addStretch(1);
    layout->addLayout(row);
    return field;
}

TN *MacroEditor::errorLine(QVBoxLayout *layout, QWidget *parent, const QString &text, const char *name)
{
    auto *line = new TN(text, 12, 400, QColor::fromRgba(StatusLine::red), parent);
    line->setObjectName(QString::fromLatin1(name));
    layout->addWidget(line);
    return line;
}

QWidget *MacroEditor::settingsColumn()
{
    const auto &t = texts();
    auto *part = new QWidget;
    QVBoxLayout *layout = column(part);
    // 10 × 40 + 9 × 4 = 436 wide. With three 220-wide columns, three gaps of 16 and 32 of margin,
    // the row is 1176 wide.
    part->setFixedWidth(slotsPerRow * slotButtonSize.width() + (slotsPerRow - 1) * slotGap);

    // Every edit goes to the logic as raw text; whether it is a valid number comes back as
    // iterationInvalid and is shown in refresh.
    _iteration = numberRow(layout, part, t.macro.iteration, 16, "iteration", 120,
                           [this](const QString &text) { _logic->setIterationText(text); });
    _iterationError = errorLine(layout, part, iterationNotANumber, "iterationError");
    TN *zero = note(QString());
    zero->setText(t.macro.zeroIteration);
    layout->addWidget(zero);

    auto *modeRow = new QHBoxLayout;
    modeRow->addWidget(label(t.macro.mode + QStringLiteral(" :"), 16));
    // The dropdown starts with no value; refresh selects the current mode.
    _mode = new DropdownItem({[this](const QString &, const QString &value) { _logic->changeIterationMode(value); },
                              QStringLiteral("mode"), state().modeNames, std::nullopt, true},
                             part);
    _mode->setObjectName(QStringLiteral("modeDropdown"));
    modeRow->addWidget(_mode);
    modeRow->addStretch(1);
    layout->addLayout(modeRow);

    _releaseWaitRow = new QWidget(part);
    auto *waitColumn = new QVBoxLayout(_releaseWaitRow);
    waitColumn->setContentsMargins(0, 0, 0, 0);
    _releaseWait = numberRow(waitColumn, _releaseWaitRow, t.macro.waitTime, 14, "releaseWait", 80,
                             [this](const QString &text) { _logic->setReleaseWaitText(text); });
    _releaseWaitError = errorLine(waitColumn, _releaseWaitRow, t.macro.enterNumber, "releaseWaitError");
    layout->addWidget(_releaseWaitRow);
    // Set once while building; refresh does not change this row's visibility.
    _releaseWaitRow->setVisible(state().avrdude());

    layout->addSpacing(8);
    layout->addWidget(label(t.macro.write, 18));
    _slotGrid = new QGridLayout;
    _slotGrid->setSpacing(slotGap);
    // The slot count is taken from the state once, here. Button n goes to row (n − 1) / 10 and
    // column (n − 1) % 10, so slot 13 lands on row 1, column 2.
    for (int n = 1; n <= state().macroSlots.size(); ++n) {
        const QString label = QString::number(n);
        auto *button = new FilledButton(label, AppTheme::primaryButtonColor(), slotButtonSize, part);
        button->setObjectName(QStringLiteral("slotButton") + label);
        // The slot is handed to flashMacro as its label text, "1" upward, not as an index.
        connect(button, &QPushButton::clicked, this, [this, label] { startWithoutWaiting(_logic->flashMacro(label)); });
        _slotGrid->addWidget(button, (n - 1) / slotsPerRow, (n - 1) % slotsPerRow);
        _slotButtons.append(button);
    }
    layout->addLayout(_slotGrid);

    StatusLine *status = statusLine();
    // The longest messages (a refused file's reason) take three lines; the way back stays put.
    status->keepRoomFor(3);
    layout->addWidget(status);
    auto *back = new FilledButton(t.backHome, AppTheme::secondaryButtonColor(), QSize(160, 40), part);
    back->setObjectName(QStringLiteral("backHomeButton"));
    connect(back, &QPushButton::clicked, this, &MacroEditor::close);
    _buttons.append(back);
    layout->addWidget(back);
    return part;
}

void MacroEditor::refresh()
{
    const MacroEditorState &st = state();
    showTextRows(_files, st.fileList, st.selectedFileIndex);
    showTextRows(_commands, st.commandList, st.selectedCommandIndex);
    showTextRows(_steps, st.macroSteps, st.selectedStepIndex);
    _position->setValue(positionAdding().value(st.addPosition));
    // The handler and key are kept and only the items and the value are replaced. A macroMode
    // outside the list, such as 3 with three names, leaves nothing selected.
    _mode->setFields({_mode->fields().onChanged, _mode->fields().key, st.modeNames,
                      st.macroMode >= 0 && st.macroMode < st.modeNames.size()
                          ? std::optional<QString>(st.modeNames[st.macroMode])
                          : std::nullopt,
                      true});
    showText(_iteration, st.iterationText);
    showText(_releaseWait, st.releaseWaitText);
    _iterationError->setVisible(st.iterationInvalid);
    _releaseWaitError->setVisible(st.releaseWaitInvalid);

    // Colours are reapplied on each refresh so the buttons follow a theme change. The back button
    // is picked out by its object name, since it alone uses the secondary colour.
    for (FilledButton *button : std::as_const(_slotButtons))
        button->setBackground(AppTheme::primaryButtonColor());
    for (FilledButton *button : std::as_const(_buttons)) {
        const bool back = button->objectName() == QLatin1String("backHomeButton");
        button->setBackground(back ? AppTheme::secondaryButtonColor() : AppTheme::primaryButtonColor());
    }
    showBusy(st.loading);
}
