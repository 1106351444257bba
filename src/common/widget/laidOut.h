#pragma once

#include <QWidget>

// Gives a widget a new layout of the given kind (QHBoxLayout, QVBoxLayout) without margins: the
// usual start of a row or column that only arranges other widgets.
template <typename Layout>
Layout *laidOut(QWidget *widget, int spacing = 0)
{
    auto *layout = new Layout(widget);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(spacing);
    return layout;
}
