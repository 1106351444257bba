#pragma once

#include "common/func/statusMessageTime.h"
#include "core/macroDocument.h"

#include <QString>

#include <optional>

// Why a macro may not be written to a slot: the status text and how long it shows.
struct MacroRefusal {
    QString text;
    int seconds = statusMessageSeconds;
    bool operator==(const MacroRefusal &) const = default;
};

constexpr int mostSteps = 15;
constexpr int largestCellValue = 255;

// The checks before a transfer, in order; the first that fails refuses the macro. They look at the
// step count, the step types the mode asks for, the repeat count and, on the "avrdude" models, the
// release wait; whether each step can be encoded is the encoder's to say.
std::optional<MacroRefusal> checkMacro(const MacroDocument &macro, bool avrdude);
