#pragma once

#include "input/core/panelKey.h"

#include <QStringList>

#include <optional>

// A model's special keys (channels, modes, sleep, wheels, hub ports) on the num-pad tab: a left
// block of lines and, beside it, a right block. Every key reports its own name.
struct UniquePanelData {
    QList<KeyLine> left;
    QList<KeyLine> right;

    QList<PanelKey> keys() const;
    bool operator==(const UniquePanelData &) const = default;
};

// The room between the left and the right block.
inline constexpr qreal uniqueBlockGap = 15;

// The panel of a builder name as the profiles carry it ("deviceUniqueCorvel", ...), from the keys
// the profile that names it lists (the Varrin's are the Corvel's and the Quillet2's the Quillet's;
// the Kaddo's profile names the Ostrel's builder itself). Nothing for a name that is no builder.
std::optional<UniquePanelData> uniquePanelData(const QString &builderName);

// Every builder name, aliases included.
const QStringList &uniquePanelBuilderNames();
