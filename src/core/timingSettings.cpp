/*
 * Holds the table of the page's device-wide timing rows and the helpers that format their values
 * and name a slot's query and register.
 */
#include "core/timingSettings.h"

#include "i18n/translations.h"

namespace {

QString milliseconds(long long v) { return QString::number(v) + QStringLiteral(" ms"); }
// The value is shown with one decimal as it stands: 35 gives "35.0 ms".
QString tenthsOfMilliseconds(long long v) { return QString::number(double(v), 'f', 1) + QStringLiteral(" ms"); }
// Ten times the value: 40 gives "400.0 ms".
QString thresholdMilliseconds(long long v) { return QString::number(double(v) * 10, 'f', 1) + QStringLiteral(" ms"); }

}  // namespace

const QList<TimingSetting> &timingSettings()
{
    // Built once on first use; timingSetting hands out pointers into it, valid for the rest of the
    // program. Fields run name, register, checkbox, min, max, divisions, fallback, row label,
    // value label; debounceTime has no fallback, so its row is hidden while the map holds no
    // value.
    static const QList<TimingSetting> table{
        {"iMode", "0007", true, 0, 1, 0, 0, [](const Translations &t) { return t.setting.iMode; }, nullptr},
        {"debounceTime", "0011", false, 0, 200, 200, std::nullopt,
         [](const Translations &t) { return t.setting.debounceTime; }, tenthsOfMilliseconds},
        {"releaseWait", "0005", false, 0, 200, 200, 50,
         [](const Translations &t) { return t.setting.macroReleaseWait; }, milliseconds},
        {"tapHoldThreshold", "0008", false, 10, 50, 40, 20,
         [](const Translations &t) { return t.setting.tapHoldThreshold; }, thresholdMilliseconds},
        {"doubleTapThreshold", "0010", false, 10, 50, 40, 20,
         [](const Translations &t) { return t.setting.doubleTapThreshold; }, thresholdMilliseconds},
        {"neutralOverShootGuard", "0009", true, 0, 1, 0, 0,
         [](const Translations &t) { return t.setting.neutralOverShootGuard; }, nullptr},
    };
    return table;
}

const TimingSetting *timingSetting(const QString &name)
{
    // Linear search; nullptr for an unknown name.
    for (const TimingSetting &setting : timingSettings()) {
        if (setting.name == name)
            return &setting;
    }
    return nullptr;
}

std::optional<AllowedRange> allowedRange(const QString &name)
{
    // Only these three names have an allowed range; every other name gets nothing.
    if (name == QLatin1String("tapHoldThreshold") || name == QLatin1String("doubleTapThreshold"))
        return AllowedRange{10, 50, 20};
    if (name == QLatin1String("neutralOverShootGuard"))
        return AllowedRange{0, 1, 0};
    return std::nullopt;
}

QString valueQuery(int slot) { return QStringLiteral("valCheck") + QString::number(slot) + QLatin1Char(';'); }

// Slot 7 gives "0007", as valueQuery(7) gives "valCheck7;"; a five-digit slot is not cut.
QString slotRegister(int slot) { return QString::number(slot).rightJustified(4, QLatin1Char('0')); }
