#pragma once

#include "common/widget/logicPage.h"
#include "core/stickAdjustLogic.h"

class FilledButton;
class TN;

// The stick adjustment page: neutral offsets, the forward angle, the range calibration on the
// models with the long stick format, and the default values. A settings screen pushes it without
// waiting for it; the page talks to the device itself.
class StickAdjust : public LogicPage {
    Q_OBJECT
public:
    StickAdjust(QString address, QString deviceName, ScreenParams params, QWidget *parent = nullptr);

    StickAdjustLogic &state() const { return *_logic; }
    void refresh() override;

private:
    QWidget *buildBody();
    FilledButton *button(const QString &objectName, void (StickAdjust::*run)());
    void neutralAdjust();
    void startRangeCalibration();
    void angleAdjust();
    void defaultSet();
    void backHome() { close(); }

    StickAdjustLogic *_logic;
    TN *_neutralHeading;
    TN *_neutralNote;
    FilledButton *_calibration;
    QWidget *_rangeSection;
    TN *_rangeHeading;
    TN *_rangeNote;
    TN *_rangeStatus;
    FilledButton *_calibrate;
    TN *_angleHeading;
    TN *_angleNote;
    FilledButton *_setAngle;
    FilledButton *_setDefault;
    FilledButton *_backHome;
};
