#include "common/widget/statusLine.h"

#include "common/func/timeSource.h"

#include <QTimer>

StatusLine::StatusLine(qreal fontSize, int fontWeight, const QColor &color, QWidget *parent)
    : TN(QString(), fontSize, fontWeight, color, parent)
{
    setObjectName(QStringLiteral("statusLine"));
    setMinimumHeight(fontMetrics().height());  // an empty line keeps its room
}

void StatusLine::textUpdate(const QString &message, int seconds)
{
    setText(message);
    QTimer::singleShot(scaledMs(seconds * 1000), this, [this] { setText(QString()); });
}
