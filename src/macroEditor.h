#pragma once

#include "common/widget/logicPage.h"
#include "core/macroEditorLogic.h"
#include "core/screenParams.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>

class DropdownItem;
class FilledButton;
class QGridLayout;
class QListWidget;
class QVBoxLayout;
class TN;
class TextEditingField;

// The macro editor page: a settings screen pushes it with its port name, device name, key list and
// parameter map and does not wait for it. Four columns: the macro files, the step types of the
// mode, the macro's steps (reordered by dragging), and the repeat count, mode, release wait and one
// button per macro slot, which writes the macro to that slot. The page only draws; what it shows
// and does lies in its logic (MacroEditorLogic).
class MacroEditor : public LogicPage {
    Q_OBJECT
public:
    // deviceKeyNames: the layout of the device the opening screen reads, which a transfer's key
    // codes are worked out under; without it, keyList.
    MacroEditor(QString address, QString deviceName, QStringList keyList, ScreenParams params,
                QWidget *parent = nullptr, DeviceKeyNamesSource deviceKeyNames = {});

    const QString address;
    const QString deviceName;
    const QStringList keyList;
    const ScreenParams params;  // the screen's own map, handed on to the key selection page only

    MacroEditorLogic &macroLogic() { return *_logic; }
    const MacroEditorState &state() const { return _logic->state(); }
    void refresh() override;

private:
    QWidget *buildBody();
    // A column under a heading and a hint line.
    QVBoxLayout *headedColumn(QWidget *part, const QString &heading, const QString &hint);
    // A tap and a double tap on a row, by row.
    // A label and a right-aligned number field; the field reports every edit the user makes.
    TextEditingField *numberRow(QVBoxLayout *layout, QWidget *parent, const QString &text, qreal fontSize,
                                const char *name, int width, std::function<void(const QString &)> onEdited);
    // A label in the main text colour.
    TN *label(const QString &text, qreal size);
    TN *errorLine(QVBoxLayout *layout, QWidget *parent, const QString &text, const char *name);
    void connectRows(QListWidget *list, std::function<void(int)> onTap, std::function<void(int)> onDoubleTap);
    QWidget *filesColumn();
    QWidget *commandsColumn();
    QWidget *stepsColumn();
    QWidget *settingsColumn();
    void connectLogic();

    MacroEditorLogic *_logic;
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
};
