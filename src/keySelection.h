#pragma once

#include "common/const/orderedMap.h"
#include "common/widget/filledButton.h"
#include "common/widget/statusLineOwner.h"
#include "device/device_profile_builders.h"
#include "input/keyButton.h"

#include <QCoroTask>
#include <QList>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <optional>

class BaseFrame;
class QLabel;
class QVBoxLayout;
class StatusLine;
class TN;

// The key selection page: every key assignment is chosen here. It shows the key string being edited
// with "Clear", "OK" and "Cancel", and four input-source tabs (keyboard; num pad, mouse and device
// functions; gamepad; macros). Pushed on the navigation stack, it leaves with the key string on OK
// ("" after Clear) and with nothing on Cancel or back. It writes nothing: not to the device, and not
// to the parameter map it is given, of which it keeps its own copy (only "keyboard" and
// "keyboardLength" are read). Its status line, beside the key string's buttons, says what a panel
// could not do.
class KeySelection : public QWidget, public StatusLineOwner {
    Q_OBJECT
public:
    KeySelection(QString initialKey, QStringList keyList, const ParamMap &params, QString deviceName,
                 int singleKey, QWidget *parent = nullptr);

    // Pushes a new page on the navigation stack that holds `from` and completes when it leaves: with
    // the chosen key string on OK, with nothing on Cancel, back, or when `from` is on no stack.
    // `from` may be gone by then; the caller checks itself after awaiting.
    static QCoro::Task<std::optional<QString>> open(QWidget *from, QString initialKey, QStringList keyList,
                                                    ParamMap params, QString deviceName, int singleKey = 0);

    const QString initialKey;
    const QStringList keyList; // the opener's key list of the active layout; not read here
    const ParamMap params;
    const QString deviceName;
    const int singleKey; // not 0: a single key only, no modifier rows

    QString currentKey;
    QStringList tabLabels;
    int tabIndex = 0;

    // Replaces the key string being edited (every key button, modifier row and "Clear").
    void setKey(const QString &key);
    // As a press of the tab button at that position.
    void selectTab(int index);
    void refresh();

    void showStatus(const QString &message, int seconds) override;
    QString statusText() const;

    BaseFrame *frame() const { return _frame; }

private:
    QWidget *buildBody();
    QWidget *panel(int index); // made when its tab is first selected
    void ok();
    void cancel();

    BaseFrame *_frame;
    TN *_prompt;
    QLabel *_keyBox;
    QList<FilledButton *> _buttons; // Clear, OK, Cancel
    StatusLine *_status;
    TN *_sourceLabel;
    QList<FilledButton *> _tabs;
    QVBoxLayout *_panelArea;
    QList<QWidget *> _panels;
};
