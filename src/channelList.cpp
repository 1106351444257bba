#include "channelList.h"

#include "common/func/backgroundStep.h"
#include "common/theme/appFonts.h"
#include "common/theme/appTheme.h"
#include "common/widget/baseFrame.h"
#include "common/widget/checkBox.h"
#include "common/widget/dropdownItem.h"
#include "common/widget/iconButton.h"
#include "common/widget/overlayLoading.h"
#include "common/widget/statusLine.h"
#include "common/widget/styleSheet.h"
#include "common/widget/tn.h"
#include "core/channelListLogic.h"
#include "i18n/localeSettings.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QPainter>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

constexpr int channelListHeight = 500;

namespace Glyph {
constexpr char16_t refresh = 0xe5d5;
constexpr char16_t remove = 0xe872;  // a bin
}  // namespace Glyph

// A line of text cut with an ellipsis where the room ends.
class ElidedText : public QWidget {
public:
    ElidedText() { setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred); }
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
// shows row i of the state.
class ChannelRowLine : public QWidget {
public:
    ChannelRowLine(ChannelListLogic *state, int index) : _logic(state), _index(index)
    {
        setObjectName(QStringLiteral("registeredRow") + QString::number(index));
        _name = new ElidedText;
        _name->setObjectName(QStringLiteral("registeredName"));
        _name->setFont(AppFonts::textFont(14, 400));
        _channel = new DropdownItem(DropdownItem::Fields{
            [this](const QString &, const QString &value) { choose(value); }, QStringLiteral("channel"), {},
            std::nullopt, false});
        _channel->setObjectName(QStringLiteral("channelDropdown"));
        _delete = new IconButton(Glyph::remove, 22);
        _delete->setObjectName(QStringLiteral("deleteButton"));
        QObject::connect(_delete, &IconButton::clicked, this, [this] { _logic->_removeFromListB(_index); });
        auto *row = new QHBoxLayout(this);
        row->setContentsMargins(8, 2, 4, 2);
        row->setSpacing(8);
        row->addWidget(_name, 1);
        row->addWidget(_channel);
        row->addWidget(_delete);
    }

    void sync()
    {
        const ChannelRow &row = _logic->processes.at(_index);
        _name->setText(row.process, ThemeColors::mainText());
        QStringList items;
        std::optional<QString> shown;
        for (const auto &[label, value] : _logic->channelChoices()) {
            items.append(label);
            if (value == row.channel)
                shown = label;
        }
        DropdownItem::Fields fields = _channel->fields();
        if (fields.items != items || fields.value != shown) {
            fields.items = items;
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
    const int _index;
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
    _status->setWordWrap(true);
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
    scroll->setFixedHeight(channelListHeight);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->viewport()->setAutoFillBackground(false);
    _rowsFrame = new QWidget;
    _rowsFrame->setObjectName(QStringLiteral("registeredRows"));
    _rowsLayout = new QVBoxLayout(_rowsFrame);
    _rowsLayout->setContentsMargins(4, 4, 4, 4);
    _rowsLayout->setSpacing(2);
    _rowsLayout->addStretch(1);
    scroll->setWidget(_rowsFrame);
    _rowsFrame->setAutoFillBackground(false);
    _rowsScroll = scroll;
    return pageColumn(_registeredTitle, {_enabled, _enabledLabel}, scroll);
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
    applyStyleSheet(_rowsScroll, QStringLiteral("QScrollArea#registeredList { %1 background: transparent; }"
                                                 "#registeredRows { background: transparent; }")
                                     .arg(frameStyle()));
    // A line may go from inside its own delete button's click, so it is deleted from the event loop.
    while (_rows.size() > _logic->processes.size()) {
        ChannelRowLine *line = _rows.takeLast();
        line->hide();
        _rowsLayout->removeWidget(line);
        line->deleteLater();
    }
    while (_rows.size() < _logic->processes.size()) {
        auto *line = new ChannelRowLine(_logic, int(_rows.size()));
        _rowsLayout->insertWidget(_rowsLayout->count() - 1, line);  // above the closing stretch
        _rows.append(line);
    }
    for (ChannelRowLine *line : _rows)
        line->sync();
}
