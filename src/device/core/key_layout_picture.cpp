#include "device/core/key_layout_picture.h"

#include <QJsonArray>
#include <QJsonDocument>

QString keyLayoutPicturePath(const QString &deviceName, const QString &direction)
{
    QString model = deviceName;
    const qsizetype prefix = model.indexOf(QLatin1String("zorv-"));
    if (prefix >= 0)
        model.remove(prefix, 5);
    const QString dir = direction.size() > 2 ? direction.left(1).toUpper() + direction.mid(1) : direction.toUpper();
    return QStringLiteral("asset/") + model + QStringLiteral("/img/Key") + dir + QStringLiteral(".png");
}

QString imageWindowTitle(const QString &deviceName, const QString &direction)
{
    return deviceName.toUpper() + QStringLiteral(" - ") + direction.toUpper();
}

namespace {

// A text as a JSON string, quotes and escapes included.
QString jsonString(const QString &text)
{
    const QByteArray array = QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact);
    return QString::fromUtf8(array.mid(1, array.size() - 2));
}

}  // namespace

// Written member by member: a JSON object of the toolkit would sort the members by name.
QString imageWindowArgumentText(const QString &viewPath, const QString &deviceName, const QString &direction)
{
    return QStringLiteral("{\"viewPath\":") + jsonString(viewPath) + QStringLiteral(",\"deviceName\":") +
           jsonString(deviceName) + QStringLiteral(",\"direction\":") + jsonString(direction) + QLatin1Char('}');
}
