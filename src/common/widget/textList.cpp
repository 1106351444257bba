/*
 * Fills a list widget from a page's row texts and chosen index, and restyles it from the current
 * theme colours.
 */
#include "common/widget/textList.h"

#include "common/theme/appTheme.h"
#include "common/widget/styleSheet.h"

#include <QListWidget>

namespace {

QString listStyle()
{
    return QStringLiteral("QListWidget { background: transparent; color: %1; border: 1px solid %2; }"
                          "QListWidget::item { padding: 6px 8px; background: transparent; border: none; }"
                          "QListWidget::item:selected { background: %3; color: white; }")
        .arg(ThemeColors::mainText().name(QColor::HexArgb), AppTheme::dividerColor().name(QColor::HexArgb),
             QColor(0xFF2196F3).name(QColor::HexArgb));
}

}  // namespace

void showTextRows(QListWidget *list, const QStringList &rows, int selected)
{
    QStringList shown;
    for (int i = 0; i < list->count(); ++i)
        shown.append(list->item(i)->text());
    // Rows that are already shown are not cleared and re-added; rebuilding would drop the current
    // item and scroll position.
    if (shown != rows) {
        list->clear();
        list->addItems(rows);
    }
    // Any index outside the rows, such as -1, leaves no row chosen and no current row.
    if (selected >= 0 && selected < rows.size()) {
        list->setCurrentRow(selected);
    } else {
        list->clearSelection();
        list->setCurrentRow(-1);
    }
    // The sheet is rebuilt from the theme on each call, and applyStyleSheet parses it only when
    // the colours changed.
    applyStyleSheet(list, listStyle());
}
