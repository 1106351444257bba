/*
 * Builds the manual channel page: a titled frame with one numbered button per channel of the
 * catalogued model. Each button writes its channel-change command to the device's address when
 * pressed, independently of the other buttons and of the page.
 */
#include "deviceControlPage.h"

#include "common/func/backgroundStep.h"
#include "common/func/serialLink.h"
#include "common/theme/appFonts.h"
#include "common/theme/appTheme.h"
#include "common/widget/baseFrame.h"
#include "common/widget/filledButton.h"
#include "common/widget/tn.h"
#include "core/channelFile.h"
#include "device/device_registry.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

FilledButton *channelChangeBtn(int channel, const QColor &colour, const QString &address)
{
    // Example: channel 3 gives a 50×50 button labelled "3" and named "channelButton3".
    auto *button = new FilledButton(QString::number(channel), colour, QSize(50, 50));
    button->setObjectName(QStringLiteral("channelButton") + QString::number(channel));
    button->setFont(AppFonts::textFont(16, 500));
    // The address and channel are captured by value, so the write does not depend on the page
    // still existing. No context object is passed, so the connection lasts as long as the button.
    QObject::connect(button, &FilledButton::clicked,
                     [address, channel] { startWithoutWaiting(SerialWrite(address, channelChangeCommand(channel))); });
    return button;
}

DeviceControl::DeviceControl(QString address_, QString deviceName_, QWidget *parent)
    : QWidget(parent), address(std::move(address_)), deviceName(std::move(deviceName_))
{
    setObjectName(QStringLiteral("deviceControl"));
    const DeviceProfile *profile = DeviceRegistry::get(deviceName);
    // A name outside the registry gives 0 channels, and the loop below then adds no button.
    channelCount = profile ? profile->channelCount : 0;

    auto *body = new QWidget;
    auto *column = new QVBoxLayout(body);
    column->setContentsMargins(24, 24, 24, 24);
    column->setSpacing(16);
    column->addWidget(new TN(QStringLiteral("Channel Change"), 18, 600, ThemeColors::mainText()));
    auto *buttons = new QHBoxLayout;
    buttons->setSpacing(8);
    // Channels are numbered from 1: a model with 4 channels gets buttons 1 to 4.
    for (int channel = 1; channel <= channelCount; ++channel)
        buttons->addWidget(channelChangeBtn(channel, AppTheme::primaryButtonColor(), address));
    buttons->addStretch(1);
    column->addLayout(buttons);
    column->addStretch(1);

    // Example: "zorv-kaddo" on COM3 gives the title "ZORV-KADDO(COM3)の操作".
    _frame = new BaseFrame(deviceName.toUpper() + QLatin1Char('(') + address + QStringLiteral(")の操作"), body, this);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(_frame);
}
