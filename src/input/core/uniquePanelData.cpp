#include "input/core/uniquePanelData.h"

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
    return key(80, KeyColour::cyan); // Hub1 to Hub10
}

KeyLine line(const QStringList &names)
{
    KeyLine keys;
    for (const QString &name : names)
        keys.append(uniqueKey(name));
    return keys;
}

// "Ch1" to "Ch<count>", with a suffix such as "-Alt".
QStringList channels(int count, const QString &suffix = {})
{
    QStringList names;
    for (int n = 1; n <= count; ++n)
        names.append(QStringLiteral("Ch") + QString::number(n) + suffix);
    return names;
}

QStringList stepAndChannels(int count) { return QStringList{"Ch-", "Ch+"} + channels(count); }

QStringList hubs(int first, int last)
{
    QStringList names;
    for (int n = first; n <= last; ++n)
        names.append(QStringLiteral("Hub") + QString::number(n));
    return names;
}

QStringList gameModes() { return {"Mode-Game", "Mode-Work", "Mode-Mouse", "Mode-Pad"}; }
QStringList trackballModes()
{
    return {"MouseMode", "MouseMode-Alt", "ScrollMode", "ScrollMode-Alt", "KeyMode", "KeyMode-Alt"};
}

UniquePanelData corvel() { return {{line({"Channel", "Channel-Alt"}), line(gameModes())}, {line({"Sleep"})}}; }

UniquePanelData pellin() { return {{line(hubs(1, 5))}, {}}; }

UniquePanelData pellin2()
{
    return {{line(stepAndChannels(4)), line(channels(4, "-Alt"))}, {line(hubs(1, 5)), line(hubs(6, 10))}};
}

UniquePanelData hollin()
{
    return {{line(stepAndChannels(10)), line(channels(10, "-Alt")), line(gameModes())},
            {line({"Mode-iOS"}), line({"Wheel2", "Wheel3"}), line({"Sleep"})}};
}

UniquePanelData quillet()
{
    return {{line(stepAndChannels(10)), line(channels(10, "-Alt")), line(trackballModes())},
            {line({"Mode-iOS"}), line({"Wheel2", "Wheel3"}), line({"Sleep"})}};
}

UniquePanelData nembra()
{
    return {{line(stepAndChannels(5) + channels(5, "-Alt")), line(trackballModes())},
            {line({"Mode-iOS"}), line({"Wheel2"}), line({"Sleep"})}};
}

UniquePanelData ostrel()
{
    return {{line(stepAndChannels(4)), line(channels(4, "-Alt")), line(gameModes())},
            {line({"Mode-iOS", "Wheel2", "Wheel3"}), line({"Sleep"})}};
}

struct Builder {
    QString name;
    UniquePanelData (*panel)();
};

const QList<Builder> &builders()
{
    static const QList<Builder> list{
        {"deviceUniqueCorvel", corvel},   {"deviceUniqueVarrin", corvel},     {"deviceUniquePellin", pellin},
        {"deviceUniquePellin2", pellin2}, {"deviceUniqueHollin", hollin},     {"deviceUniqueQuillet", quillet},
        {"deviceUniqueQuillet2", quillet}, {"deviceUniqueNembra", nembra},    {"deviceUniqueOstrel", ostrel},
    };
    return list;
}

} // namespace

QList<PanelKey> UniquePanelData::keys() const { return keysOf(left + right); }

std::optional<UniquePanelData> uniquePanelData(const QString &builderName)
{
    for (const Builder &builder : builders()) {
        if (builder.name == builderName)
            return builder.panel();
    }
    return std::nullopt;
}

const QStringList &uniquePanelBuilderNames()
{
    static const QStringList names = [] {
        QStringList list;
        for (const Builder &builder : builders())
            list.append(builder.name);
        return list;
    }();
    return names;
}
