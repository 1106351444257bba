/*
 * Builds the mouse and trackball page as four fixed-width groups of slider and checkbox rows, each
 * row tied to a MouseParameter. Sliders write through a coroutine that first checks the logic
 * still exists. Checkboxes go through write, which sends the ball-key continue parameters through
 * changeBallKeyContinue and every other parameter through writeParameter. refresh takes the
 * logic's layout to show or hide groups, rows, sliders and the jiggler block, retranslates the
 * headings, and redraws every row from the logic's values. The destructor deletes the frame first,
 * so any slider value still pending is flushed while the logic is alive.
 */
#include "device/mouseCursorSetting.h"

#include "common/func/picture.h"
#include "common/func/backgroundStep.h"
#include "common/theme/appTheme.h"
#include "common/widget/baseFrame.h"
#include "common/widget/statusLine.h"
#include "common/widget/tn.h"
#include "i18n/localeSettings.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const QSize pictureSize(200, 80);
constexpr int labelWidth = 104;
constexpr int valueWidth = 60;
constexpr int groupWidth = 360;

// The elevation picture scaled to cover its box, cut at the box's edges.
QPixmap coveringPicture()
{
    const QPixmap source = loadPicture(QStringLiteral(":/asset/img/quilletElevation.png"));
    if (source.isNull())
        return source;
    // Expanding keeps the aspect ratio and fills both sides. For example, a 400×100 source becomes
    // 320×80, the copy then starts at x (320−200)/2 = 60 and y 0, and the result is exactly
    // 200×80. A picture that fails to load comes back null and unscaled.
    const QPixmap scaled = source.scaled(pictureSize, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
    return scaled.copy((scaled.width() - pictureSize.width()) / 2, (scaled.height() - pictureSize.height()) / 2,
                       pictureSize.width(), pictureSize.height());
}

// The slider sends through this, so that a value flushed as the page goes still reaches a logic
// that is there at the call; the write itself then needs nothing of the page.
QCoro::Task<> writeIfOpen(QPointer<MouseCursorLogic> pageLogic, const MouseParameter *parameter, int value)
{
    // The QPointer reads as null once the logic is deleted, so in that case no write starts.
    if (pageLogic)
        co_await pageLogic->writeParameter(parameter->name, value);
}

int continuousType(const QString &name)
{
    // Checks continue types 0 to 3 and returns the first whose parameter has this name, skipping
    // types that have no parameter. Any other name gives −1, which write treats as an ordinary
    // parameter.
    for (int type = 0; type < 4; ++type) {
        if (const MouseParameter *p = ballKeyContinueParameter(type); p && p->name == name)
            return type;
    }
    return -1;
}

}  // namespace

MouseCursorSetting::MouseCursorSetting(QString address, ScreenParams params, QString deviceName, QWidget *parent)
    : LogicPage(new MouseCursorLogic(std::move(address), std::move(params), std::move(deviceName)), parent),
      _logic(static_cast<MouseCursorLogic *>(logic()))
{
    setObjectName(QStringLiteral("mouseCursorSetting"));
    setUp(texts().mouse.title, buildBody());
    auto *osSetting = new QPushButton;
    osSetting->setObjectName(QStringLiteral("osMouseSettingButton"));
    osSetting->setFlat(true);
    osSetting->setCursor(Qt::PointingHandCursor);
    osSetting->setStyleSheet(QStringLiteral("QPushButton { color: white; border: none; padding: 0 12px; }"));
    connect(osSetting, &QPushButton::clicked, this, [this] { startWithoutWaiting(_logic->openOsMouseSetting()); });
    _osSetting = osSetting;
    frame()->setActions({osSetting});
    // A single refresh after buildBody fills the texts, visibility and values of every row,
    // heading and group recorded while building.
    refresh();
}

MouseCursorSetting::~MouseCursorSetting()
{
    // The controls go first: a slider still waiting for its pause sends its value as it goes, and
    // the logic must still be there to begin that write.
    delete frame();
}

TN *MouseCursorSetting::subHeading(const QString &objectName, QString (*label)(const Translations &), qreal size)
{
    TN *text = heading(objectName, size);
    // Keeping the label function lets refresh set the text again in the current language.
    _titles.append({text, label});
    return text;
}

QWidget *MouseCursorSetting::sliderRow(const char *name)
{
    // The lookup result is dereferenced without a check, so the name must be a known parameter.
    const MouseParameter *parameter = mouseParameter(QLatin1String(name));
    QPointer<MouseCursorLogic> pageLogic(_logic);
    // The slider runs from 0 to the parameter's max in max steps, one per value. The callback
    // captures a QPointer instead of this, so a value flushed after the page is gone still checks
    // the logic.
    const SettingRow parts = SettingRow::withSlider(
        parameter->name, 0, parameter->max, parameter->max, true,
        [pageLogic, parameter](double value) { return writeIfOpen(pageLogic, parameter, int(value)); },
        {labelWidth, 0, valueWidth});
    _rows.append(Row{parameter, parts});
    return parts.row;
}

QWidget *MouseCursorSetting::checkRow(const QList<const char *> &names)
{
    auto *row = new QWidget;
    auto *line = new QHBoxLayout(row);
    line->setContentsMargins(0, 0, 0, 0);
    line->setSpacing(12);
    for (const char *name : names) {
        const MouseParameter *parameter = mouseParameter(QLatin1String(name));
        // A tick writes 1 and an untick writes 0, routed through write.
        const SettingRow parts = SettingRow::withBox(parameter->name, [this, parameter](bool on) { write(parameter, on ? 1 : 0); });
        line->addWidget(parts.row);
        _rows.append(Row{parameter, parts});
    }
    line->addStretch(1);
    return row;
}

void MouseCursorSetting::write(const MouseParameter *parameter, int value)
{
    // For example, a box whose name matches the type-2 continue parameter sends
    // changeBallKeyContinue(2, value).
    const int type = continuousType(parameter->name);
    if (type >= 0)
        startWithoutWaiting(_logic->changeBallKeyContinue(type, value));
    else
        startWithoutWaiting(_logic->writeParameter(parameter->name, value));
}

QWidget *MouseCursorSetting::group(MouseGroup which, const QList<QWidget *> &parts)
{
    auto *box = new QWidget;
    box->setFixedWidth(groupWidth);
    auto *column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    for (QWidget *part : parts)
        column->addWidget(part);
    column->addStretch(1);
    // Recorded so that refresh can hide the whole group when the layout does not show it.
    _groups.append({which, box});
    return box;
}

QWidget *MouseCursorSetting::buildBody()
{
    using T = const Translations &;
    _picture = new QLabel;
    _picture->setObjectName(QStringLiteral("elevationPicture"));
    _picture->setFixedSize(pictureSize);
    _picture->setPixmap(coveringPicture());

    auto *ballCursor = group(MouseGroup::BallCursor, {
        subHeading(QStringLiteral("ballCursorHeading"), [](T t) { return t.mouse.ballCursor; }, 18),
        sliderRow("ballVel"), sliderRow("cursorScaleX"), sliderRow("cursorScaleY"), sliderRow("ballAngle"),
        _picture,
        subHeading(QStringLiteral("opDirectionHeading"), [](T t) { return t.mouse.opDirection; }),
        checkRow({"invertX", "invertY", "swapXY"})});
    ballCursor->setObjectName(QStringLiteral("ballCursorGroup"));
    auto *ballScroll = group(MouseGroup::BallScroll, {
        subHeading(QStringLiteral("ballScrollHeading"), [](T t) { return t.mouse.ballScroll; }, 18),
        sliderRow("ballScrVelY"), sliderRow("ballScrVelX"), checkRow({"invertScrY", "invertScrX"}),
        subHeading(QStringLiteral("ballKeyHeading"), [](T t) { return t.mouse.ballKey; }),
        sliderRow("ballKeyThreshold"), checkRow({"ballKeyContinueFwd", "ballKeyContinueBwd"}),
        checkRow({"ballKeyContinueLeft", "ballKeyContinueRight"}),
        subHeading(QStringLiteral("dirLockHeading"), [](T t) { return t.mouse.dirLock; }),
        checkRow({"ballScrLock"}), sliderRow("ballScrLockDuration")});
    ballScroll->setObjectName(QStringLiteral("ballScrollGroup"));
    auto *stickMouse = group(MouseGroup::StickMouse, {
        subHeading(QStringLiteral("stickMouseHeading"), [](T t) { return t.mouse.stickMouse; }, 18),
        sliderRow("mouseVel"), sliderRow("mouseSenseX"), sliderRow("mouseSenseY")});
    stickMouse->setObjectName(QStringLiteral("stickMouseGroup"));

    // The "Other" heading and the jiggler row form their own widget inside the mouse-key group, so
    // refresh can hide them with layout.jiggler() alone.
    _other = new QWidget;
    auto *other = new QVBoxLayout(_other);
    other->setContentsMargins(0, 8, 0, 0);
    other->addWidget(subHeading(QStringLiteral("otherHeading"), [](T t) { return t.mouse.other; }));
    other->addWidget(checkRow({"jiggler"}));
    auto *mouseKey = group(MouseGroup::MouseKey, {
        subHeading(QStringLiteral("mouseKeyHeading"), [](T t) { return t.mouse.mouseKey; }, 18),
        sliderRow("mouseKeyVel"), sliderRow("mouseKeyAcc"), sliderRow("mouseKeyVelMax"),
        subHeading(QStringLiteral("wheelVelocityHeading"), [](T t) { return t.mouse.wheelVelocity; }),
        sliderRow("wheelVel"), sliderRow("tiltVel"), _other});
    mouseKey->setObjectName(QStringLiteral("mouseKeyGroup"));

    auto *body = new QWidget;
    auto *column = new QVBoxLayout(body);
    column->setContentsMargins(24, 24, 24, 24);
    column->setSpacing(16);
    auto *row = new QHBoxLayout;
    row->setSpacing(24);
    // The groups sit side by side and top-aligned, and the trailing stretch keeps them packed to
    // the left.
    for (QWidget *box : {ballCursor, ballScroll, stickMouse, mouseKey})
        row->addWidget(box, 0, Qt::AlignTop);
    row->addStretch(1);
    column->addLayout(row);
    column->addWidget(statusLine());
    column->addStretch(1);
    return body;
}

void MouseCursorSetting::refresh()
{
    const Translations &t = texts();
    frame()->setTitle(t.mouse.title);
    // The button was stored as a QWidget, so it is cast back to the QPushButton it was created as.
    static_cast<QPushButton *>(_osSetting)->setText(t.mouse.osSetting);
    for (const Heading &h : std::as_const(_titles))
        h.text->setText(h.label(t));
    const MouseLayout layout = _logic->layout();
    for (const auto &[which, box] : std::as_const(_groups))
        box->setVisible(layout.shows(which));
    _other->setVisible(layout.jiggler());

    for (const Row &r : std::as_const(_rows)) {
        const MouseParameter &p = *r.parameter;
        const std::optional<int> value = _logic->value(p.name);
        // Checkbox rows are never hidden here, and their box is ticked only for a value of exactly
        // 1, so a missing value shows unticked.
        if (p.checkbox) {
            r.parts.drawBox(p.rowLabel(t), value == 1);
            continue;
        }
        // A slider row can stay visible with its slider hidden when the layout gives no max for
        // it, and the row's max then falls back to the parameter's own max.
        r.parts.row->setVisible(layout.shows(p));
        const std::optional<int> max = layout.sliderMax(p);
        r.parts.slider->setVisible(max.has_value());
        r.parts.setSliderMax(max.value_or(p.max));
        // A value the map lacks shows the thumb at its start and no value label.
        r.parts.drawSlider(p.rowLabel(t), value.value_or(0), mouseValueText(p, value));
    }
}
