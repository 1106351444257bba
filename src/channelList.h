#pragma once

#include <QList>
#include <QPair>
#include <QStringList>
#include <QWidget>

class BaseFrame;
class ChannelListLogic;
class ChannelRowLine;
class IconButton;
class OverlayLoading;
class QCheckBox;
class QLayout;
class QListWidget;
class StatusLine;
class TN;

// The automatic-channel page of one serial port: the applications running now on the left (a
// double click registers one), the port's registered applications with their channels on the right.
// Every edit is saved at once. The page draws from its state's fields.
class ChannelList : public QWidget {
    Q_OBJECT
public:
    ChannelList(QString address, QString deviceName, QWidget *parent = nullptr);

    ChannelListLogic *state() const { return _logic; }
    BaseFrame *frame() const { return _frame; }

    void refresh();

private:
    QWidget *buildBody();
    QWidget *buildRunningColumn();
    QWidget *buildRegisteredColumn();
    void syncRunningList();
    void syncRows();
    void syncRow(int index);
    void removeRow(int index);
    void addMissingLines();
    QWidget *blockWithRoom();
    void dropLine(int index);

    ChannelListLogic *_logic;
    BaseFrame *_frame = nullptr;
    OverlayLoading *_overlay = nullptr;
    StatusLine *_status = nullptr;
    TN *_runningTitle = nullptr;
    IconButton *_reload = nullptr;
    QListWidget *_running = nullptr;
    TN *_registeredTitle = nullptr;
    QCheckBox *_enabled = nullptr;
    TN *_enabledLabel = nullptr;
    QWidget *_rowsBox = nullptr;
    QWidget *_rowsFrame = nullptr;
    QLayout *_rowsLayout = nullptr;
    QList<ChannelRowLine *> _rows;
    // The state's channel choices as the lines show them, made once for all the lines.
    QList<QPair<QString, int>> _choices;
    QStringList _choiceLabels;
};
