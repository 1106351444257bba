#pragma once

#include "common/const/orderedMap.h"
#include "core/macroEditorLogic.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>

class BaseFrame;
class DropdownItem;
class FilledButton;
class OverlayLoading;
class QGridLayout;
class QListWidget;
class StatusLine;
class TN;
class TextEditingField;
class QVBoxLayout;

// The macro editor page: a settings screen pushes it with its port name, device name, key list and
// parameter map and does not wait for it. Four columns: the macro files, the step types of the
// mode, the macro's steps (reordered by dragging), and the repeat count, mode, release wait and one
// button per macro slot, which writes the macro to that slot. The page only draws; what it shows
// and does lies in its logic (MacroEditorLogic).
class MacroEditor : public QWidget {
    Q_OBJECT
public:
    MacroEditor(QString address, QString deviceName, QStringList keyList, const ParamMap &params,
                QWidget *parent = nullptr);

    const QString address;
    const QString deviceName;
    const QStringList keyList;
    const ParamMap params;  // handed on to the key selection page only

    MacroEditorLogic &logic() { return *_logic; }
    const MacroEditorState &state() const { return _logic->state(); }
    BaseFrame *frame() const { return _frame; }
    void refresh();

private:
    QWidget *buildBody();
    // A column under a heading and a hint line.
    QVBoxLayout *headedColumn(QWidget *part, const QString &heading, const QString &hint);
    // A tap and a double tap on a row, by row.
    // A label and a right-aligned number field; the field reports every edit the user makes.
    TextEditingField *numberRow(QVBoxLayout *layout, QWidget *parent, const QString &label, qreal fontSize,
                                const char *name, int width, std::function<void(const QString &)> onEdited);
    TN *errorLine(QVBoxLayout *layout, QWidget *parent, const QString &text, const char *name);
    void connectRows(QListWidget *list, std::function<void(int)> onTap, std::function<void(int)> onDoubleTap);
    QWidget *filesColumn();
    QWidget *commandsColumn();
    QWidget *stepsColumn();
    QWidget *settingsColumn();
    void connectLogic();
    void backHome();

    MacroEditorLogic *_logic;
    BaseFrame *_frame = nullptr;
    OverlayLoading *_overlay = nullptr;
    QList<TN *> _mainTexts;       // headings and labels in the main text colour
    QList<TN *> _hints;           // hints in the secondary colour
    QList<FilledButton *> _buttons;
    QListWidget *_files = nullptr;
    QListWidget *_commands = nullptr;
    QListWidget *_steps = nullptr;
    DropdownItem *_position = nullptr;
    DropdownItem *_mode = nullptr;
    TextEditingField *_iteration = nullptr;
    TN *_iterationError = nullptr;
    QWidget *_releaseWaitRow = nullptr;
    TextEditingField *_releaseWait = nullptr;
    TN *_releaseWaitError = nullptr;
    QGridLayout *_slotGrid = nullptr;
    QList<FilledButton *> _slotButtons;
    StatusLine *_status = nullptr;
};
