/*
 * Maps a setting's parameter name to the words the settings screens show for it, in the given
 * language. Sensitivity directions and LED components are matched by a prefix plus a known suffix
 * and then joined to a translated heading. A few whole names are looked up in a table of
 * translation members, and any other name yields an empty string.
 */
#include "device/core/setting_labels.h"

#include <QStringList>

namespace {

// The sensitivities' directions, each named by the key beside its drop-down.
const QString sensePrefix = QStringLiteral("sense");
const QStringList senseKeys{"Fwd", "Left", "Bwd", "Right", "Fwd2"};
// The LED components, each by its letter.
const QString ledPrefix = QStringLiteral("led");
const QStringList ledComponents{"R", "G", "B"};

}  // namespace

QString settingLabel(const QString &param, const Translations &t)
{
    const StringsMain2 &m = t.main2;
    // Only a listed suffix counts: "senseBwd" gives "Bwd" and the sensitivity word, while
    // "senseUp" falls through to the table, finds nothing there and ends empty.
    if (param.startsWith(sensePrefix) && senseKeys.contains(param.mid(sensePrefix.size())))
        return param.mid(sensePrefix.size()) + QLatin1Char(' ') + m.sensitivity;
    // The bare name "led" leaves an empty suffix, which is not a listed component, so it reaches
    // the table below and takes the LED condition word instead.
    if (param.startsWith(ledPrefix) && ledComponents.contains(param.mid(ledPrefix.size())))
        return m.ledColor + QLatin1Char(' ') + param.mid(ledPrefix.size());
    const std::pair<const char *, QString StringsMain2::*> words[] = {
        {"mode", &StringsMain2::mode},
        {"stickMode", &StringsMain2::stickEmulation},
        {"mouseVel", &StringsMain2::mouseSpeed},
        {"wheelVel", &StringsMain2::scrollSpeed},
        {"rotation", &StringsMain2::rotation},
        {"led", &StringsMain2::ledCondition},
        {"keyboard", &StringsMain2::keyboardLayout},
    };
    for (const auto &[name, member] : words) {
        if (param == QLatin1String(name))
            return m.*member;
    }
    return QString();
}
