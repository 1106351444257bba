#pragma once

#include <QString>
#include <QStringList>

#include <algorithm>
#include <initializer_list>
#include <utility>
#include <vector>

// A map from text to value that keeps its entries in insertion order (parameter and key maps are
// walked in that order). Reading never inserts: there is deliberately no operator[], so a lookup of a
// name that a shared map lacks cannot add it by accident.
template <typename V>
class OrderedMap {
public:
    using Entry = std::pair<QString, V>;

    OrderedMap() = default;
    // A name given twice keeps its first place and its last value.
    OrderedMap(std::initializer_list<Entry> entries)
    {
        for (const Entry &entry : entries)
            insert(entry.first, entry.second);
    }

    bool contains(const QString &key) const { return find(key) != m_entries.end(); }

    // The value of the key, or the fallback when the map lacks it.
    V value(const QString &key, const V &fallback = V()) const
    {
        const auto it = find(key);
        return it == m_entries.end() ? fallback : it->second;
    }

    // Replaces the value in place, or appends a new entry at the end.
    void insert(const QString &key, const V &value)
    {
        const auto it = std::find_if(m_entries.begin(), m_entries.end(),
                                     [&key](const Entry &entry) { return entry.first == key; });
        if (it == m_entries.end())
            m_entries.emplace_back(key, value);
        else
            it->second = value;
    }

    QStringList keys() const
    {
        QStringList result;
        result.reserve(qsizetype(m_entries.size()));
        for (const Entry &entry : m_entries)
            result.append(entry.first);
        return result;
    }

    qsizetype size() const { return qsizetype(m_entries.size()); }
    bool isEmpty() const { return m_entries.empty(); }
    auto begin() const { return m_entries.begin(); }
    auto end() const { return m_entries.end(); }

    bool operator==(const OrderedMap &) const = default;

private:
    auto find(const QString &key) const
    {
        return std::find_if(m_entries.begin(), m_entries.end(),
                            [&key](const Entry &entry) { return entry.first == key; });
    }

    std::vector<Entry> m_entries;
};

// Parameter name -> integer value ("channel", "keyboard", "mode", ...).
using ParamMap = OrderedMap<int>;
// Physical key name -> key string ("" when unassigned).
using KeyMap = OrderedMap<QString>;

// Every name mapped to the empty key string.
inline KeyMap unassignedKeys(const QStringList &names)
{
    KeyMap keys;
    for (const QString &name : names)
        keys.insert(name, QString());
    return keys;
}
