#pragma once

#include "common/const/orderedMap.h"
#include "device/device_profile_builders.h"
#include "input/core/panelKey.h"

#include <QString>

class QBoxLayout;
class QWidget;
class TN;

// The pieces every panel of the key picker is drawn with.

// One line of key buttons and gaps, left-aligned, keySpacing apart.
QBoxLayout *keyLineLayout(const KeyLine &line, const KeyCallback &onKey, const ParamMap &params, QWidget *parent);
// Lines one under another, keySpacing apart.
QWidget *keyBlock(const QList<KeyLine> &lines, const KeyCallback &onKey, const ParamMap &params,
                  QWidget *parent = nullptr);
// A heading over a part of a panel, in the display mode's text colour.
TN *panelHeading(const QString &text, QWidget *parent = nullptr);
