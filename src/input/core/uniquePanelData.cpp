/*
 * Turns a model's special-key builder, found by name in the device registry, into left and right
 * lines of plain keys. Each key's width and colour follow from its name. uniquePanelBuilderNames
 * gathers, once per process, the distinct builder names that yield a panel.
 */
#include "input/core/uniquePanelData.h"

#include "device/device_registry.h"

#include <QRegularExpression>

namespace {

// Width and colour follow the key's name, the same in every panel.
PanelKey uniqueKey(const QString &name)
{
    static const QRegularExpression channel(QStringLiteral("^Ch([0-9]+)$"));
    static const QRegularExpression channelAlt(QStringLiteral("^Ch([0-9]+)-Alt$"));
    auto key = [&name](qreal width, QRgb colour) { return PanelKey::key(name, {width, 30}, colour); };
    if (name == QLatin1String("Ch-") || name == QLatin1String("Ch+"))
        return key(60, KeyColour::deepOrange);
    if (channel.match(name).hasMatch())
        return key(60, KeyColour::blueGrey);
    if (const auto alt = channelAlt.match(name); alt.hasMatch())
        return key(alt.captured(1) == QLatin1String("1") ? 68 : 80, KeyColour::teal);
    if (name == QLatin1String("Channel"))
        return key(80, KeyColour::blueGrey);
    if (name == QLatin1String("Channel-Alt"))
        return key(100, KeyColour::blueGrey);
    // "Mode-iOS" is kept out here so that it reaches its light-green case below; any other "Mode-"
    // name, even one ending in "-Alt", stops here at 100 wide.
    if (name.startsWith(QLatin1String("Mode-")) && name != QLatin1String("Mode-iOS"))
        return key(100, KeyColour::cyan);
    if (name.endsWith(QLatin1String("Mode")))
        return key(100, KeyColour::cyan); // MouseMode, ScrollMode, KeyMode
    if (name.endsWith(QLatin1String("Mode-Alt")))
        return key(120, KeyColour::cyan);
    if (name == QLatin1String("Mode-iOS"))
        return key(100, KeyColour::lightGreen);
    if (name.startsWith(QLatin1String("Wheel")))
        return key(80, KeyColour::brown);
    if (name == QLatin1String("Sleep"))
        return key(70, KeyColour::deepPurple);
    // Any name that none of the earlier tests matches ends here.
    return key(80, KeyColour::cyan); // Hub1 to Hub10
}

KeyLine line(const QStringList &names)
{
    KeyLine keys;
    for (const QString &name : names)
        keys.append(uniqueKey(name));
    return keys;
}

QList<KeyLine> lines(const QList<QStringList> &names)
{
    QList<KeyLine> keys;
    for (const QStringList &row : names)
        keys.append(line(row));
    return keys;
}

} // namespace

QList<PanelKey> UniquePanelData::keys() const { return keysOf(left + right); }

std::optional<UniquePanelData> uniquePanelData(const QString &builderName)
{
    for (const QString &device : DeviceRegistry::names()) {
        const UniquePanelBuilder &builder = DeviceRegistry::get(device)->buildUniquePanel;
        // The first device whose builder has this name and a non-empty left side wins; if no such
        // builder exists, the result is nothing.
        if (builder.panelName == builderName && !builder.left.isEmpty())
            return UniquePanelData{lines(builder.left), lines(builder.right)};
    }
    return std::nullopt;
}

const QStringList &uniquePanelBuilderNames()
{
    static const QStringList names = [] {
        QStringList list;
        for (const QString &device : DeviceRegistry::names()) {
            const QString &name = DeviceRegistry::get(device)->buildUniquePanel.panelName;
            // Each name enters the list once, in the order it first appears in the registry, and
            // only if uniquePanelData finds a panel for it.
            if (uniquePanelData(name) && !list.contains(name))
                list.append(name);
        }
        return list;
    }();
    return names;
}
