#pragma once

#include "common/widget/logicPage.h"
#include "common/widget/settingRow.h"
#include "core/mouseCursorLogic.h"

#include <QList>

class QLabel;
class TN;

// The mouse and trackball page: the current channel's cursor, trackball, stick-mouse, mouse-key,
// wheel and jiggler settings, each written to the device the moment it changes. It shows the
// opening screen's map and never reads the device.
class MouseCursorSetting : public LogicPage {
    Q_OBJECT
public:
    MouseCursorSetting(QString address, ScreenParams params, QString deviceName, QWidget *parent = nullptr);
    ~MouseCursorSetting() override;

    MouseCursorLogic &state() const { return *_logic; }
    void refresh() override;

private:
    struct Row {
        const MouseParameter *parameter;
        SettingRow parts;
    };
    struct Heading {
        TN *text;
        QString (*label)(const Translations &texts);
    };

    QWidget *buildBody();
    QWidget *group(MouseGroup which, const QList<QWidget *> &parts);
    QWidget *sliderRow(const char *name);
    QWidget *checkRow(const QList<const char *> &names);
    TN *subHeading(const QString &objectName, QString (*label)(const Translations &texts), qreal size = 15);
    void write(const MouseParameter *parameter, int value);

    MouseCursorLogic *_logic;
    QList<Row> _rows;
    QList<Heading> _titles;
    QList<QPair<MouseGroup, QWidget *>> _groups;
    QLabel *_picture = nullptr;
    QWidget *_other = nullptr;  // "Other" and the jiggler
    QWidget *_osSetting = nullptr;
};
