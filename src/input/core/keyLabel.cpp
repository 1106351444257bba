#include "input/core/keyLabel.h"

#include "common/const/keyCodeTables.h"

#include <QStringList>

#include <array>

namespace {

constexpr int jisLayout = 1;
constexpr int layoutCount = 4;

// The four name lists of a set, by layout; the extended lists carry the Fn table after the
// keyboard part.
const std::array<QStringList, layoutCount> &layoutLists(KeySet set)
{
    static const auto build = [](KeySet s) {
        std::array<QStringList, layoutCount> lists;
        for (int layout = 0; layout < layoutCount; ++layout)
            lists[size_t(layout)] = keyNamesForLayout(s, layout).value_or(QStringList());
        return lists;
    };
    static const std::array<QStringList, layoutCount> basic = build(KeySet::Basic);
    static const std::array<QStringList, layoutCount> extended = build(KeySet::Extended);
    return set == KeySet::Basic ? basic : extended;
}

std::optional<KeySet> setOf(std::optional<int> keyboardLength)
{
    if (keyboardLength == 0)
        return KeySet::Basic;
    if (keyboardLength == 1)
        return KeySet::Extended;
    return std::nullopt;
}

QString layoutLabel(const QString &name, std::optional<int> keyboard, KeySet set)
{
    const auto &lists = layoutLists(set);
    const qsizetype position = lists[0].indexOf(name);
    if (position < 0)
        return name;
    if (!keyboard || *keyboard < 0 || *keyboard >= layoutCount)
        return QString();
    if (*keyboard == 0)
        return name;
    return lists[size_t(*keyboard)].value(position);
}

std::optional<int> entry(const ParamMap &params, const QString &name)
{
    if (!params.contains(name))
        return std::nullopt;
    return params.value(name);
}

} // namespace

QString keyButtonLabel(const QString &name, std::optional<int> keyboard, std::optional<int> keyboardLength)
{
    QString label;
    if (const std::optional<KeySet> set = setOf(keyboardLength))
        label = layoutLabel(name, keyboard, *set);
    // The full-width/half-width key exists only on the Japanese layout.
    if (name == QStringLiteral(u"半全") && keyboard != jisLayout)
        label.clear();
    // On qwerty-jis the "_" button stands for the JIS underscore key, whatever the list holds there.
    if (name == QStringLiteral("_") && keyboard == jisLayout)
        label = name;
    return label;
}

QString keyButtonLabel(const QString &name, const ParamMap &params)
{
    return keyButtonLabel(name, entry(params, QStringLiteral("keyboard")),
                          entry(params, QStringLiteral("keyboardLength")));
}
