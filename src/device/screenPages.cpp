#include "device/screenPages.h"

#include "common/func/picture.h"

#include <QLabel>

void openFirmUpdate(QWidget *, const QString &, const QString &) {}

void openStickAdjust(QWidget *, const QString &, const QString &, QObject *, ParamMap &) {}

void openMacroEditor(QWidget *, const QString &, const QString &, const QStringList &, QObject *, ParamMap &) {}

void openMouseCursorSetting(QWidget *, const QString &, QObject *, ParamMap &, const QString &) {}

void openPreference(QWidget *, const QString &, QObject *, ParamMap &, const QString &) {}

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
