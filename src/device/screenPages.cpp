#include "device/screenPages.h"

#include "common/func/picture.h"
#include "device/core/screenParams.h"
#include "device/mouseCursorSetting.h"
#include "device/preference.h"
#include "deviceControl.h"
#include "firmUpdate.h"
#include "stkAdjust.h"

#include <QLabel>

void openFirmUpdate(QWidget *from, const QString &address, const QString &deviceName)
{
    openPage(from, new FirmUpdate(address, deviceName));
}

void openStickAdjust(QWidget *from, const QString &address, const QString &deviceName, QObject *screen,
                     ParamMap &params)
{
    openPage(from, new StickAdjust(address, deviceName, ScreenParams(screen, params)));
}

void openMacroEditor(QWidget *, const QString &, const QString &, const QStringList &, QObject *, ParamMap &) {}

void openMouseCursorSetting(QWidget *from, const QString &address, QObject *screen, ParamMap &params,
                            const QString &deviceName)
{
    openPage(from, new MouseCursorSetting(address, ScreenParams(screen, params), deviceName));
}

void openPreference(QWidget *from, const QString &address, QObject *screen, ParamMap &params,
                    const QString &deviceName)
{
    openPage(from, new Preference(address, ScreenParams(screen, params), deviceName));
}

QWidget *deviceView(const QString &, const QString &, QWidget *parent)
{
    constexpr QSize box(300, 250);
    auto *picture = new QLabel(parent);
    picture->setObjectName(QStringLiteral("deviceView"));
    picture->setFixedSize(box);
    picture->setAlignment(Qt::AlignCenter);
    picture->setPixmap(fittedPicture(QStringLiteral(":/asset/img/no_image.png"), box));
    return picture;
}
