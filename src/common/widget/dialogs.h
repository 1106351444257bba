#pragma once

#include <QCoroTask>
#include <QString>

#include <optional>

class QWidget;

// The text dialog: a prompt over a one-line field. Completes with the field's text for "OK" or Enter
// (possibly empty), the empty text for Cancel, and nothing when the dialog is closed without a
// button (a click outside it, Escape, the window closing). Callers treat nothing like Cancel.
class DialogUtils {
public:
    static QCoro::Task<std::optional<QString>> showEditingDialog(QWidget *context, QString label,
                                                                 QString initialText);
};

// The question: yes for "OK", no for Cancel, nothing when closed without a button (treated as no).
class DialogUtilsGeneral {
public:
    static QCoro::Task<std::optional<bool>> showEditingDialog(QWidget *context, QString message);
};

// A message with a title whose text can be selected and copied, closed by its one "OK" button;
// nobody waits for it.
void showSelectableTextDialog(QWidget *context, const QString &title, const QString &text);

// Exports the application log, then shows the file's path ("Log Exported") or the failure ("Log
// Export Failed"); shows nothing when the context is gone by then.
QCoro::Task<> exportLogAndShow(QWidget *context);
