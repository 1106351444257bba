/*
 * Builds the stick adjustment page over a StickAdjustLogic made from the address, device name and
 * screen parameters. Each button's click calls a member that starts the matching logic coroutine
 * without waiting for it. refresh maps the logic's state (long format, countdown, rangeCalibrated,
 * loading) onto texts, colours, visibility and enabled buttons. On long-format models the
 * constructor starts reading the range calibration before the first refresh, which therefore shows
 * the state as it is at that moment.
 */
#include "stkAdjust.h"

#include "common/func/backgroundStep.h"
#include "common/theme/appTheme.h"
#include "common/widget/baseFrame.h"
#include "common/widget/filledButton.h"
#include "common/widget/statusLine.h"
#include "common/widget/tn.h"
#include "i18n/localeSettings.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {
const QSize stickButtonSize(160, 40);
// ARGB colours of the range status line: blue during the countdown, green once calibrated.
constexpr QRgb blue = 0xFF2196F3;
constexpr QRgb rangeGreen = 0xFF4CAF50;
}  // namespace

StickAdjust::StickAdjust(QString address, QString deviceName, ScreenParams params, QWidget *parent)
    : LogicPage(new StickAdjustLogic(std::move(address), std::move(deviceName), std::move(params)), parent),
      _logic(static_cast<StickAdjustLogic *>(logic()))
{
    setObjectName(QStringLiteral("stickAdjust"));
    setUp(texts().stk.title, buildBody());
    if (_logic->isLong())
        startWithoutWaiting(_logic->readRangeCalibration());
    refresh();
}

// Every page button shares one size and colour and runs a member with no arguments on click.
FilledButton *StickAdjust::button(const QString &objectName, void (StickAdjust::*run)())
{
    auto *b = new FilledButton(QString(), AppTheme::primaryButtonColor(), stickButtonSize);
    b->setObjectName(objectName);
    connect(b, &QPushButton::clicked, this, run);
    return b;
}

QWidget *StickAdjust::buildBody()
{
    auto *body = new QWidget;
    auto *column = new QVBoxLayout(body);
    column->setContentsMargins(32, 24, 32, 24);
    column->setSpacing(12);
    // Object names come from the section name, e.g. "neutral" gives "neutralHeading" and
    // "neutralNote".
    auto section = [&](TN *&headingText, TN *&noteText, const char *name) {
        headingText = heading(QStringLiteral("%1Heading").arg(QLatin1String(name)));
        noteText = note(QStringLiteral("%1Note").arg(QLatin1String(name)));
        column->addWidget(headingText);
        column->addWidget(noteText);
    };

    section(_neutralHeading, _neutralNote, "neutral");
    _calibration = button(QStringLiteral("calibrationButton"), &StickAdjust::neutralAdjust);
    column->addWidget(_calibration, 0, Qt::AlignLeft);
    column->addSpacing(12);

    // The range controls sit in one container so a single setVisible shows or hides all of them.
    _rangeSection = new QWidget;
    auto *range = new QVBoxLayout(_rangeSection);
    range->setContentsMargins(0, 0, 0, 12);
    range->setSpacing(12);
    _rangeHeading = heading(QStringLiteral("rangeHeading"));
    _rangeNote = note(QStringLiteral("rangeNote"));
    _rangeStatus = new TN(QString(), 14, 500, ThemeColors::mainText());
    _rangeStatus->setObjectName(QStringLiteral("rangeStatus"));
    _calibrate = button(QStringLiteral("rangeCalibrateButton"), &StickAdjust::startRangeCalibration);
    range->addWidget(_rangeHeading);
    range->addWidget(_rangeNote);
    range->addWidget(_rangeStatus);
    range->addWidget(_calibrate, 0, Qt::AlignLeft);
    column->addWidget(_rangeSection);

    section(_angleHeading, _angleNote, "angle");
    _setAngle = button(QStringLiteral("setAngleButton"), &StickAdjust::angleAdjust);
    column->addWidget(_setAngle, 0, Qt::AlignLeft);
    column->addSpacing(12);

    column->addWidget(statusLine());
    auto *last = new QHBoxLayout;
    last->addStretch(1);
    _setDefault = button(QStringLiteral("setDefaultButton"), &StickAdjust::defaultSet);
    _backHome = button(QStringLiteral("backHomeButton"), &StickAdjust::backHome);
    last->addWidget(_setDefault);
    last->addWidget(_backHome);
    column->addLayout(last);
    column->addStretch(1);
    return body;
}

// Each handler returns at once; the logic's step runs on without being awaited.
void StickAdjust::neutralAdjust() { startWithoutWaiting(_logic->neutralAdjust()); }
void StickAdjust::startRangeCalibration() { startWithoutWaiting(_logic->startRangeCalibration()); }
void StickAdjust::angleAdjust() { startWithoutWaiting(_logic->angleAdjust()); }
void StickAdjust::defaultSet() { startWithoutWaiting(_logic->defaultSet()); }

void StickAdjust::refresh()
{
    const auto &t = texts().stk;
    // The title is set again here so a language change reaches it too.
    frame()->setTitle(t.title);
    _neutralHeading->setText(t.neutralAdjustment);
    _neutralNote->setText(t.removeFinger);
    _calibration->setText(t.calibration);
    // The range section is built for every model but shown only for the long format.
    _rangeSection->setVisible(_logic->isLong());
    _rangeHeading->setText(t.rangeAdjustment);
    _rangeNote->setText(t.rangeExp);
    _calibrate->setText(t.rangeCalibrate);
    _angleHeading->setText(t.angleAdjustment);
    _angleNote->setText(t.inputFwd);
    _setAngle->setText(t.setAngle);
    _setDefault->setText(t.setDefault);
    _backHome->setText(texts().backHome);
    for (FilledButton *b : {_calibration, _calibrate, _setAngle, _setDefault, _backHome})
        b->setBackground(AppTheme::primaryButtonColor());

    // A countdown of 1 or more wins: a countdown of 3 shows rangeRotateNow, two spaces and "3" in
    // blue. Otherwise a rangeCalibrated equal to true shows the green text, equal to false the
    // not-calibrated text, and neither an empty line.
    const int countdown = _logic->countdown;
    if (countdown >= 1) {
        _rangeStatus->setText(t.rangeRotateNow + QStringLiteral("  ") + QString::number(countdown));
        _rangeStatus->setColor(QColor::fromRgba(blue));
    } else if (_logic->rangeCalibrated == true) {
        _rangeStatus->setText(t.rangeStatusCalibrated);
        _rangeStatus->setColor(QColor::fromRgba(rangeGreen));
    } else {
        _rangeStatus->setText(_logic->rangeCalibrated == false ? t.rangeStatusNotCalibrated : QString());
        _rangeStatus->setColor(ThemeColors::mainText());
    }
    // Calibration can start only with the countdown at exactly 0, so it is off while one runs.
    _calibrate->setEnabled(countdown == 0);
    // The busy display follows the logic's loading flag.
    showBusy(_logic->loading);
}
