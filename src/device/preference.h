#pragma once

#include "common/widget/logicPage.h"
#include "common/widget/settingRow.h"
#include "core/preferenceLogic.h"

#include <QList>

class TN;

// The "Other Setting" page: the device-wide timing settings and the Mac/iOS mode. It reads the
// model's settings when it opens (repairing values out of range) and writes each change at once.
class Preference : public LogicPage {
    Q_OBJECT
public:
    Preference(QString address, ScreenParams params, QString deviceName, QWidget *parent = nullptr);
    ~Preference() override;

    PreferenceLogic &state() const { return *_logic; }
    void refresh() override;

private:
    struct Row {
        const TimingSetting *setting;
        SettingRow parts;
    };

    QWidget *buildBody();
    QWidget *settingRow(const char *name);

    PreferenceLogic *_logic;
    QList<Row> _rows;
    TN *_iModeNote = nullptr;
};
