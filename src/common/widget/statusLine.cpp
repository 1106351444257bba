#include "common/widget/statusLine.h"

#include <QStringList>

StatusLine::StatusLine(qreal fontSize, int fontWeight, const QColor &color, QWidget *parent)
    : TN(QString(), fontSize, fontWeight, color, parent)
{
    setObjectName(QStringLiteral("statusLine"));
    setWordWrap(true);
    // The page's other parts decide its width; a message takes the width it is given.
    QSizePolicy policy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    setMinimumHeight(fontMetrics().height());  // an empty line keeps its room
}

void StatusLine::textUpdate(const QString &message, int seconds)
{
    setText(message);
    _newestMessage.shown(this, [this] { setText(QString()); }, seconds);
}

void StatusLine::keepRoomFor(int lines)
{
    // Measured as the label measures its text.
    const QString rows = QStringList(std::max(1, lines), QStringLiteral("X")).join(QLatin1Char('\n'));
    const QRect text = fontMetrics().boundingRect(QRect(0, 0, 2000, 2000), int(alignment()) | Qt::TextWordWrap, rows);
    const QMargins m = contentsMargins();
    setMinimumHeight(text.height() + m.top() + m.bottom() + 2 * margin());
}
