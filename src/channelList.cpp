#include "channelList.h"

#include "common/func/backgroundStep.h"
#include "common/theme/appFonts.h"
#include "common/theme/appTheme.h"
#include "common/widget/baseFrame.h"
#include "common/widget/checkBox.h"
#include "common/widget/dropdownItem.h"
#include "common/widget/iconButton.h"
#include "common/widget/lineColumn.h"
#include "common/widget/overlayLoading.h"
#include "common/widget/statusLine.h"
#include "common/widget/styleSheet.h"
#include "common/widget/tn.h"
#include "core/channelListLogic.h"
#include "i18n/localeSettings.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPainter>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>
#include <optional>

namespace {

constexpr int channelListHeight = 500;
constexpr int lineSpacing = 2;
// The registered lines sit in blocks of this many, the blocks in the list: a line that goes moves
// the lines after it in its block and the blocks after that, not every line below it.
constexpr int linesPerBlock = 128;

namespace Glyph {
constexpr char16_t refresh = 0xe5d5;
constexpr char16_t remove = 0xe872;  // a bin
}  // namespace Glyph

// A line of text cut with an ellipsis where the room ends.
class ElidedText : public QWidget {
public:
    explicit ElidedText(QWidget *parent) : QWidget(parent) { setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred); }
    void setText(const QString &text, const QColor &colour)
    {
        if (text == _text && colour == _colour)
            return;
        _text = text;
        _colour = colour;
        setToolTip(text);
        update();
    }
    QString text() const { return _text; }
    QSize sizeHint() const override { return {80, fontMetrics().height() + 4}; }
    QSize minimumSizeHint() const override { return {20, fontMetrics().height() + 4}; }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setPen(_colour);
        painter.drawText(rect(), Qt::AlignVCenter | Qt::AlignLeft,
                         fontMetrics().elidedText(_text, Qt::ElideRight, width()));
    }

private:
    QString _text;
    QColor _colour;
};

// The registered list's frame, drawn around it: a style sheet on the list would restyle each of its
// thousands of lines as it is put in, and make every line's parts slower to draw.
class RoundedBox : public QWidget {
public:
    explicit RoundedBox(QWidget *inside)
    {
        auto *layout = new QVBoxLayout(this);
        layout->setContentsMargins(1, 1, 1, 1);
        layout->addWidget(inside);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(AppTheme::dividerColor());
        painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 4, 4);
    }
};

QString frameStyle()
{
    return QStringLiteral("border: 1px solid %1; border-radius: 4px;").arg(AppTheme::dividerColor().name());
}

// A column of the page: its title, with what follows the title on the right, over its list.
QWidget *pageColumn(TN *title, const QList<QWidget *> &afterTitle, QWidget *list)
{
    auto *box = new QWidget;
    auto *column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    auto *header = new QHBoxLayout;
    header->addWidget(title, 1);
    for (QWidget *widget : afterTitle)
        header->addWidget(widget);
    column->addLayout(header);
    column->addWidget(list);
    return box;
}

}  // namespace

// One registered application: its name, its channel drop-down and its delete button. Line i always
// shows row i of the state; when a row above it goes, the line moves up and takes the row's new number.
class ChannelRowLine : public QWidget {
public:
    ChannelRowLine(ChannelListLogic *state, int index) : _logic(state)
    {
        setIndex(index);
        _name = new ElidedText(this);
        _name->setObjectName(QStringLiteral("registeredName"));
        // The line's font is its parts' font: set once here, each part takes it from the line instead of
        // being handed it (a drop-down handed a font builds its pop-up there and then, thousands of times
        // for a long list).
        setFont(AppFonts::textFont(14, 400));
        _channel = new DropdownItem(DropdownItem::Fields{[this](const QString &, const QString &value) { choose(value); },
                                                         QStringLiteral("channel"), {}, std::nullopt, false},
                                    this);
        _channel->setObjectName(QStringLiteral("channelDropdown"));
        _delete = new IconButton(Glyph::remove, 22, this);
        _delete->setObjectName(QStringLiteral("deleteButton"));
        QObject::connect(_delete, &IconButton::clicked, this, [this] { _logic->_removeFromListB(_index); });
        // Filled before it is installed: a layout installed on a line and then changed asks the line
        // to be laid out with a posted event, and posting one for each of thousands of new lines costs
        // a search through all the events posted so far (the lines' own among them).
        auto *row = new QHBoxLayout;
        row->setContentsMargins(8, 2, 4, 2);
        row->setSpacing(8);
        row->addWidget(_name, 1);
        row->addWidget(_channel);
        row->addWidget(_delete);
        setLayout(row);
    }

    void setIndex(int index)
    {
        _index = index;
        setObjectName(QStringLiteral("registeredRow") + QString::number(index));
    }

    // `choices` are the state's channelChoices(), made once for all the lines.
    void sync(const QList<QPair<QString, int>> &choices, const QStringList &labels)
    {
        const ChannelRow &row = _logic->processes.at(_index);
        _name->setText(row.process, ThemeColors::mainText());
        std::optional<QString> shown;
        for (const auto &[label, value] : choices) {
            if (value == row.channel)
                shown = label;
        }
        const DropdownItem::Fields &now = _channel->fields();
        if (now.items != labels || now.value != shown) {
            DropdownItem::Fields fields = now;
            fields.items = labels;
            fields.value = shown;
            _channel->setFields(fields);
        }
        // The Default row stays: its delete button is shown in the secondary colour and does nothing.
        const QColor colour = _index == 0 ? AppTheme::secondaryButtonColor() : AppTheme::primaryButtonColor();
        _delete->setColors(colour, AppTheme::secondaryButtonColor());
        _channel->setEnabled(_logic->editable);
        _delete->setEnabled(_logic->editable);
    }

private:
    void choose(const QString &label)
    {
        for (const auto &[item, value] : _logic->channelChoices()) {
            if (item == label)
                _logic->_updateChannel(_index, value);
        }
    }

    ChannelListLogic *_logic;
    int _index = 0;
    ElidedText *_name;
    DropdownItem *_channel;
    IconButton *_delete;
};

ChannelList::ChannelList(QString address, QString deviceName, QWidget *parent)
    : QWidget(parent), _logic(new ChannelListLogic(std::move(address), std::move(deviceName), this))
{
    setObjectName(QStringLiteral("channelList"));
    _frame = new BaseFrame(QString(), buildBody(), this);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(_frame);
    _overlay = new OverlayLoading(this);
    connect(_logic, &ChannelListLogic::changed, this, &ChannelList::refresh);
    connect(_logic, &ChannelListLogic::rowChanged, this, &ChannelList::syncRow);
    connect(_logic, &ChannelListLogic::rowRemoved, this, &ChannelList::removeRow);
    connect(_logic, &ChannelListLogic::statusMessage, _status, [this](const QString &text) { _status->textUpdate(text); });
    refresh();
    _logic->start();
}

QWidget *ChannelList::buildBody()
{
    auto *body = new QWidget;
    auto *column = new QVBoxLayout(body);
    column->setContentsMargins(24, 16, 24, 24);
    column->setSpacing(8);
    _status = new StatusLine;
    _status->setObjectName(QStringLiteral("statusLine"));
    column->addWidget(_status);
    auto *columns = new QHBoxLayout;
    columns->setSpacing(24);
    columns->addWidget(buildRunningColumn(), 1);
    columns->addWidget(buildRegisteredColumn(), 1);
    column->addLayout(columns);
    column->addStretch(1);
    return body;
}

QWidget *ChannelList::buildRunningColumn()
{
    _runningTitle = new TN(QString(), 16, 600, ThemeColors::mainText());
    _runningTitle->setObjectName(QStringLiteral("runningTitle"));
    _reload = new IconButton(Glyph::refresh, 24);
    _reload->setObjectName(QStringLiteral("reloadButton"));
    _reload->setToolTip(QStringLiteral("Reload"));
    connect(_reload, &IconButton::clicked, this, [this] { startWithoutWaiting(_logic->_loadProcessList()); });

    _running = new QListWidget;
    _running->setObjectName(QStringLiteral("runningList"));
    _running->setFixedHeight(channelListHeight);
    _running->setFont(AppFonts::textFont(14, 400));
    _running->setSelectionMode(QAbstractItemView::SingleSelection);
    connect(_running, &QListWidget::itemClicked, this, [this](QListWidgetItem *item) { _logic->selectProcess(item->text()); });
    connect(_running, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem *item) { _logic->_addToListB(item->text()); });
    return pageColumn(_runningTitle, {_reload}, _running);
}

QWidget *ChannelList::buildRegisteredColumn()
{
    _registeredTitle = new TN(QString(), 16, 600, ThemeColors::mainText());
    _registeredTitle->setObjectName(QStringLiteral("registeredTitle"));
    _enabled = new CheckBox(QString(), ThemeColors::mainText());
    _enabled->setObjectName(QStringLiteral("enableAutoChannelBox"));
    connect(_enabled, &QCheckBox::clicked, this, [this](bool on) { _logic->setAutoChannelEnabled(on); });
    _enabledLabel = new TN(QString(), 14, 400, ThemeColors::mainText());
    _enabledLabel->setObjectName(QStringLiteral("enableAutoChannelLabel"));

    auto *scroll = new QScrollArea;
    scroll->setObjectName(QStringLiteral("registeredList"));
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->viewport()->setAutoFillBackground(false);
    _rowsFrame = new QWidget;
    _rowsFrame->setObjectName(QStringLiteral("registeredRows"));
    _rowsLayout = new LineColumn(_rowsFrame);
    _rowsLayout->setContentsMargins(4, 4, 4, 4);
    _rowsLayout->setSpacing(lineSpacing);  // between blocks as between lines
    scroll->setWidget(_rowsFrame);
    _rowsFrame->setAutoFillBackground(false);
    _rowsBox = new RoundedBox(scroll);
    _rowsBox->setFixedHeight(channelListHeight);
    return pageColumn(_registeredTitle, {_enabled, _enabledLabel}, _rowsBox);
}

void ChannelList::refresh()
{
    const auto &t = texts().autoChannel;
    _frame->setTitle(t.channelSetting + QStringLiteral(" - ") + _logic->address);
    _runningTitle->setText(t.processList);
    _runningTitle->setColor(ThemeColors::mainText());
    _registeredTitle->setText(t.registeredProcess);
    _registeredTitle->setColor(ThemeColors::mainText());
    _enabledLabel->setText(t.enableAutoChannel);
    _enabledLabel->setColor(ThemeColors::mainText());
    _reload->setColors(ThemeColors::secondaryText(), AppTheme::secondaryButtonColor());
    _enabled->setChecked(_logic->enabled);
    _enabled->setEnabled(_logic->editable);
    syncRunningList();
    syncRows();
    _overlay->setFields(OverlayLoading::Fields{_logic->loading, std::nullopt, std::nullopt, std::nullopt});
}

void ChannelList::syncRunningList()
{
    const QString listStyle =
        QStringLiteral("QListWidget { %1 background: transparent; color: %2; }"
                       "QListWidget::item { padding: 4px 8px; border: none; }"
                       "QListWidget::item:selected { padding: 4px 8px; border: none; background: %3; color: white; }")
            .arg(frameStyle(), ThemeColors::mainText().name(QColor::HexArgb), AppTheme::primaryButtonColor().name());
    applyStyleSheet(_running, listStyle);
    bool same = _running->count() == _logic->runningProcesses.size();
    for (int i = 0; same && i < _running->count(); ++i)
        same = _running->item(i)->text() == _logic->runningProcesses.at(i);
    if (!same) {
        _running->clear();
        _running->addItems(_logic->runningProcesses);
    }
    for (int i = 0; i < _running->count(); ++i) {
        QListWidgetItem *item = _running->item(i);
        const bool selected = _logic->selectedProcess == item->text();
        if (item->isSelected() != selected)
            item->setSelected(selected);
    }
}

void ChannelList::syncRows()
{
    _rowsBox->update();  // its frame takes the display mode's colour
    _choices = _logic->channelChoices();
    _choiceLabels.clear();
    for (const auto &choice : std::as_const(_choices))
        _choiceLabels.append(choice.first);
    while (_rows.size() > _logic->processes.size())
        dropLine(int(_rows.size() - 1));
    const qsizetype kept = _rows.size();
    addMissingLines();  // drawn as they are made
    for (qsizetype i = 0; i < kept; ++i)
        _rows.at(i)->sync(_choices, _choiceLabels);
}

// An edit of one row draws that row alone: with thousands of rows, drawing them all made each edit
// take seconds.
void ChannelList::syncRow(int index)
{
    addMissingLines();
    if (index >= 0 && index < _rows.size())
        _rows.at(index)->sync(_choices, _choiceLabels);
}

void ChannelList::removeRow(int index)
{
    if (index < 0 || index >= _rows.size() || _rows.size() != _logic->processes.size() + 1) {
        syncRows();  // the lines did not match the rows: all of them are drawn again
        return;
    }
    dropLine(index);
    for (qsizetype i = index; i < _rows.size(); ++i)
        _rows.at(i)->setIndex(int(i));
}

void ChannelList::addMissingLines()
{
    // A line put into the shown list is shown on its own later and lays the whole list out again: for
    // the thousands of lines of a file just read, the list is hidden while they are put in, and laid
    // out once when it is shown again.
    const bool many = _logic->processes.size() - _rows.size() > 1 && _rowsFrame->isVisible();
    if (many)
        _rowsFrame->hide();
    while (_rows.size() < _logic->processes.size()) {
        auto *line = new ChannelRowLine(_logic, int(_rows.size()));
        blockWithRoom()->layout()->addWidget(line);
        _rows.append(line);
        line->sync(_choices, _choiceLabels);
    }
    if (many) {
        // Each new widget has asked to be polished, and a drop-down shown for the first time asks its
        // line to be laid out again: a request to a widget that still has one waiting is merged with
        // it after a search through every event posted so far, thousands for a list just read. The
        // widgets are polished first, so that showing the lines searches nothing.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::PolishRequest);
        _rowsFrame->show();
    }
}

QWidget *ChannelList::blockWithRoom()
{
    if (_rowsLayout->count() > 0) {
        QWidget *last = _rowsLayout->itemAt(_rowsLayout->count() - 1)->widget();
        if (last->layout()->count() < linesPerBlock)
            return last;
    }
    auto *block = new QWidget(_rowsFrame);
    auto *lines = new LineColumn(nullptr);  // set up before it is installed, as a line's layout is
    lines->setContentsMargins(0, 0, 0, 0);
    lines->setSpacing(lineSpacing);
    block->setLayout(lines);
    _rowsLayout->addWidget(block);
    return block;
}

// A line may go from inside its own delete button's click, so it is deleted from the event loop; so
// is its block when it was the block's last line.
void ChannelList::dropLine(int index)
{
    ChannelRowLine *line = _rows.takeAt(index);
    QWidget *block = line->parentWidget();
    line->hide();
    block->layout()->removeWidget(line);
    line->deleteLater();
    if (block->layout()->count() == 0) {
        block->hide();
        _rowsLayout->removeWidget(block);
        block->deleteLater();
    }
}
