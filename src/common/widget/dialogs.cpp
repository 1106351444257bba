/*
 * Builds the program's dialogs on a ModalPanel: each fills the panel's box with text, a field and
 * buttons, then shows it. The awaiting dialogs then wait on panel->result(); buttons and Return
 * call finish with the value the caller reads back, and an empty result becomes nullopt.
 * exportLogAndShow awaits a log export and reports its outcome in the text dialog.
 */
#include "common/widget/dialogs.h"

#include "common/func/appLogger.h"
#include "common/theme/appFonts.h"
#include "common/theme/appTheme.h"
#include "common/widget/filledButton.h"
#include "common/widget/modalPanel.h"
#include "common/widget/textEditingField.h"
#include "common/widget/tn.h"
#include "i18n/localeSettings.h"

#include <QHBoxLayout>
#include <QPointer>
#include <QVBoxLayout>

#include <functional>

namespace {

const QSize dialogButtonSize(100, 40);

// "OK" on the confirming colour, then Cancel in the current language on the secondary colour.
void addOkCancel(ModalPanel *panel, std::function<void()> onOk, std::function<void()> onCancel)
{
    auto *ok = new FilledButton(QStringLiteral("OK"), AppTheme::successButtonColor(),
                                dialogButtonSize, panel->box());
    ok->setObjectName(QStringLiteral("dialogOkButton"));
    auto *cancel = new FilledButton(texts().cancel, AppTheme::secondaryButtonColor(),
                                    dialogButtonSize, panel->box());
    cancel->setObjectName(QStringLiteral("dialogCancelButton"));
    // The panel is the connection's context, so the handlers are dropped with the panel if it is
    // destroyed.
    QObject::connect(ok, &QPushButton::clicked, panel, std::move(onOk));
    QObject::connect(cancel, &QPushButton::clicked, panel, std::move(onCancel));
    panel->buttonLayout()->addWidget(ok);
    panel->buttonLayout()->addWidget(cancel);
}

TN *promptText(const QString &text, QWidget *parent)
{
    auto *label = new TN(text, 16, 400, ThemeColors::mainText(), parent);
    label->setObjectName(QStringLiteral("dialogMessage"));
    return label;
}

}  // namespace

QCoro::Task<std::optional<QString>> DialogUtils::showEditingDialog(QWidget *context, QString label,
                                                                   QString initialText)
{
    auto *panel = new ModalPanel(context);
    panel->setObjectName(QStringLiteral("textEditingDialog"));
    panel->contentLayout()->addWidget(promptText(label, panel->box()));
    auto *field = new TextEditingField(initialText, panel->box());
    field->setObjectName(QStringLiteral("dialogTextField"));
    panel->contentLayout()->addWidget(field);
    // Return in the field confirms just as OK does, with the current text.
    QObject::connect(field, &QLineEdit::returnPressed, panel,
                     [panel, field] { panel->finish(field->text()); });
    addOkCancel(
        panel, [panel, field] { panel->finish(field->text()); },
        [panel] { panel->finish(QString()); });
    panel->show();
    field->setFocus(Qt::OtherFocusReason);
    field->selectAll();  // typing replaces the initial text even before the focus event arrives

    const std::optional<QVariant> result = co_await panel->result();
    // nullopt only when the panel's result holds no value; a cancel does not land here, as it
    // finishes with one.
    if (!result)
        co_return std::nullopt;
    co_return result->toString();
}

QCoro::Task<std::optional<bool>> DialogUtilsGeneral::showEditingDialog(QWidget *context,
                                                                       QString message)
{
    auto *panel = new ModalPanel(context);
    panel->setObjectName(QStringLiteral("generalDialog"));
    auto *column = new QWidget(panel->box());
    // A fixed 80-pixel column, message at its top and stretch below, gives short messages the same
    // dialog height.
    column->setFixedHeight(80);
    auto *columnLayout = new QVBoxLayout(column);
    columnLayout->setContentsMargins(0, 0, 0, 0);
    columnLayout->addWidget(promptText(message, column));
    columnLayout->addStretch(1);
    panel->contentLayout()->addWidget(column);
    addOkCancel(
        panel, [panel] { panel->finish(true); }, [panel] { panel->finish(false); });
    panel->show();

    const std::optional<QVariant> result = co_await panel->result();
    if (!result)
        co_return std::nullopt;
    co_return result->toBool();
}

void showSelectableTextDialog(QWidget *context, const QString &title, const QString &text)
{
    // Not awaited: the function returns once the panel is shown, and OK finishes it with an empty
    // value nobody reads.
    auto *panel = new ModalPanel(context);
    panel->setObjectName(QStringLiteral("selectableTextDialog"));
    auto *heading = new TN(title, 20, 500, ThemeColors::mainText(), panel->box());
    heading->setObjectName(QStringLiteral("dialogTitle"));
    auto *body = new TN(text, 16, 400, ThemeColors::mainText(), panel->box());
    body->setObjectName(QStringLiteral("dialogMessage"));
    // Selectable by mouse and keyboard so a path or error message can be copied.
    body->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    panel->contentLayout()->addWidget(heading);
    panel->contentLayout()->addWidget(body);
    auto *ok = new QPushButton(QStringLiteral("OK"), panel->box());
    ok->setObjectName(QStringLiteral("dialogOkButton"));
    ok->setFlat(true);
    ok->setFont(AppFonts::textFont(14, 500));
    ok->setCursor(Qt::PointingHandCursor);
    // A flat text button in the primary colour, unlike the filled OK of the other dialogs.
    QPalette p = ok->palette();
    p.setColor(QPalette::ButtonText, AppTheme::primaryButtonColor());
    ok->setPalette(p);
    QObject::connect(ok, &QPushButton::clicked, panel, [panel] { panel->finish(QVariant()); });
    panel->buttonLayout()->addWidget(ok);
    panel->show();
    ok->setFocus(Qt::OtherFocusReason);
}

QCoro::Task<> exportLogAndShow(QWidget *context)
{
    // The context may be destroyed while the export runs; the guard is then null and no dialog
    // opens on a deleted widget.
    QPointer<QWidget> guard(context);
    const LogExportResult result = co_await AppLogger::exportToFile();
    if (!guard)
        co_return;
    // On success the dialog shows the exported file's path, otherwise the error text.
    if (result.ok())
        showSelectableTextDialog(guard, QStringLiteral("Log Exported"), result.path);
    else
        showSelectableTextDialog(guard, QStringLiteral("Log Export Failed"), result.error);
}
