/*
 * Builds the record modification page over a PointerEditLogic that the LogicPage base is given.
 * buildBody lays out the warning, a port dropdown, two text fields written straight into the
 * logic's recordA and recordB, and two buttons whose clicks start coroutines without awaiting
 * them. refresh sets every visible text from the current translations and the button states from
 * the logic; the constructor calls it once the widgets exist.
 */
#include "pointerEdit.h"

#include "common/func/backgroundStep.h"
#include "common/theme/appFonts.h"
#include "common/theme/appTheme.h"
#include "common/widget/baseFrame.h"
#include "common/widget/dialogs.h"
#include "common/widget/dropdownItem.h"
#include "common/widget/filledButton.h"
#include "common/widget/styleSheet.h"
#include "common/widget/statusLine.h"
#include "common/widget/textEditingField.h"
#include "common/widget/tn.h"
#include "i18n/localeSettings.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
const QString title = QStringLiteral("Record Modification");  // the same in both languages
const QColor red = QColor::fromRgba(StatusLine::red);
const QSize recordButtonSize(160, 40);
}  // namespace

PointerEdit::PointerEdit(QWidget *parent)
    : LogicPage(new PointerEditLogic, parent), _logic(static_cast<PointerEditLogic *>(logic()))
{
    setObjectName(QStringLiteral("pointerEdit"));
    setUp(title, buildBody());
    // refresh dereferences the widgets buildBody creates, so it must come after setUp.
    refresh();
}

QWidget *PointerEdit::buildBody()
{
    auto *body = new QWidget;
    auto *column = new QVBoxLayout(body);
    column->setContentsMargins(32, 24, 32, 24);
    column->setSpacing(12);
    _warning = new TN(QString(), 16, 500, red);
    _warning->setObjectName(QStringLiteral("recordWarning"));
    column->addWidget(_warning);
    column->addSpacing(8);
    _channel = heading(QStringLiteral("channelLabel"), 14);
    column->addWidget(_channel);
    // The ports are read once, at build time; with none, no dropdown is made, _port stays null and
    // refresh skips it.
    if (!_logic->arduinoPorts.isEmpty()) {
        _port = new DropdownItem(DropdownItem::Fields{
            [this](const QString &key, const QString &value) { _logic->changeAddress(key, value); },
            QStringLiteral("address"), _logic->arduinoPorts, _logic->selectedPort, true});
        _port->setObjectName(QStringLiteral("portDropdown"));
        column->addWidget(_port, 0, Qt::AlignLeft);
    }
    _noDevice = new TN(QString(), 12, 400, red);
    _noDevice->setObjectName(QStringLiteral("noDevice"));
    // The no-device line shows only when the dropdown was left out.
    _noDevice->setVisible(_logic->arduinoPorts.isEmpty());
    column->addWidget(_noDevice);
    column->addSpacing(8);
    _data = heading(QStringLiteral("dataHeading"), 16);
    column->addWidget(_data);

    // The pointer to member lets one lambda bind each edit to its own field of the logic; the
    // fixed label width of 100 lines the two edits up.
    auto field = [&](TN *&label, TextEditingField *&edit, const QString &name, QString PointerEditLogic::*record) {
        auto *row = new QHBoxLayout;
        label = heading(name + QStringLiteral("Label"), 14);
        label->setFixedWidth(100);
        edit = new TextEditingField(QString());
        edit->setObjectName(name);
        // Every change writes the whole text into the logic, so it always holds what is typed; the
        // edit starts empty and is never filled from the logic.
        connect(edit, &QLineEdit::textChanged, this, [this, record](const QString &text) { _logic->*record = text; });
        row->addWidget(label);
        row->addWidget(edit);
        row->addStretch(1);
        column->addLayout(row);
    };
    field(_recordALabel, _recordA, QStringLiteral("recordA"), &PointerEditLogic::recordA);
    field(_recordBLabel, _recordB, QStringLiteral("recordB"), &PointerEditLogic::recordB);

    column->addWidget(statusLine());
    auto *buttons = new QHBoxLayout;
    buttons->setSpacing(12);
    _modify = new FilledButton(QString(), AppTheme::primaryButtonColor(), recordButtonSize);
    _modify->setObjectName(QStringLiteral("modifyButton"));
    // The click handler returns at once while the flash runs on as a coroutine.
    connect(_modify, &QPushButton::clicked, this, [this] { startWithoutWaiting(_logic->flashEEPROM()); });
    _export = new QPushButton(QStringLiteral("Export Log"));
    _export->setObjectName(QStringLiteral("exportLogButton"));
    _export->setFixedHeight(recordButtonSize.height());
    _export->setFont(AppFonts::textFont(12, 500));
    connect(_export, &QPushButton::clicked, this, [this] { startWithoutWaiting(exportLog()); });
    buttons->addWidget(_modify);
    buttons->addWidget(_export);
    buttons->addStretch(1);
    column->addLayout(buttons);
    column->addStretch(1);
    return body;
}

QCoro::Task<> PointerEdit::exportLog() { return exportLogAndShow(this); }

void PointerEdit::refresh()
{
    const Translations &t = texts();
    _warning->setText(t.pointer.exp);
    _channel->setText(t.main2.channel);
    if (_port)
        _port->setValue(_logic->selectedPort);
    _noDevice->setText(t.main.noDevice);
    _data->setText(t.pointer.Data);
    _recordALabel->setText(t.pointer.recordA);
    _recordBLabel->setText(t.pointer.recordB);
    _modify->setText(t.pointer.modify);
    // Modifying needs a chosen port; an empty selectedPort disables the button.
    _modify->setEnabled(!_logic->selectedPort.isEmpty());
    // Colours are read from AppTheme at each call, so they follow the theme current when refresh
    // runs.
    _modify->setBackground(AppTheme::primaryButtonColor());
    _export->setIcon(AppFonts::glyphIcon(MaterialIcon::download, Qt::white));
    applyStyleSheet(_export, QStringLiteral("QPushButton { background: %1; color: white; border: none; border-radius: 4px; padding: 0 16px; }")
                                 .arg(AppTheme::secondaryButtonColor().name()));
}
