#pragma once

#include "device/settings/setting_key_button.h"
#include "input/core/panelKey.h"

#include <QList>
#include <QRect>
#include <QStringList>
#include <QWidget>

#include <algorithm>

// A row or a column of key buttons as the user reads it, found by one of its keys.
struct ShownLine {
    enum Along { Row, Column };
    const char *key;
    Along along;
    QStringList keys;  // left to right, or top to bottom
};

// Where the shown key buttons of a screen stand.
class KeyPlaces {
public:
    explicit KeyPlaces(QWidget *page) : _page(page) {}

    QRect of(const QString &key) const
    {
        for (SettingKeyButton *b : _page->findChildren<SettingKeyButton *>())
            if (b->key == key && b->isVisibleTo(_page))
                return QRect(b->mapTo(_page, QPoint(0, 0)), b->size());
        return {};
    }
    // The shown keys whose top lines up with the key's, left to right.
    QStringList row(const QString &key) const
    {
        const QRect place = of(key);
        QList<std::pair<int, QString>> found;
        for (const auto &[rect, name] : placed())
            if (rect.top() == place.top())
                found.append({rect.left(), name});
        return names(found);
    }
    // The keys of the row or column the line names, as the screen shows them.
    QStringList line(const ShownLine &l) const { return l.along == ShownLine::Row ? row(QString::fromLatin1(l.key)) : column(QString::fromLatin1(l.key)); }
    // The key's column: the shown keys at its left edge that follow one another without a gap
    // wider than the room between buttons, top to bottom.
    QStringList column(const QString &key) const
    {
        const QRect place = of(key);
        QList<std::pair<QRect, QString>> candidates;
        for (const auto &[rect, name] : placed())
            if (rect.left() == place.left())
                candidates.append({rect, name});
        std::sort(candidates.begin(), candidates.end(),
                  [](const auto &a, const auto &b) { return a.first.top() < b.first.top(); });
        qsizetype at = 0;
        while (at < candidates.size() && candidates[at].second != key)
            ++at;
        qsizetype first = at, last = at;
        while (first > 0 && candidates[first].first.top() - candidates[first - 1].first.bottom() <= maxGap)
            --first;
        while (last + 1 < candidates.size() && candidates[last + 1].first.top() - candidates[last].first.bottom() <= maxGap)
            ++last;
        QStringList keys;
        for (qsizetype i = first; i <= last && i < candidates.size(); ++i)
            keys.append(candidates[i].second);
        return keys;
    }
private:
    static constexpr int maxGap = 6;

    QList<std::pair<QRect, QString>> placed() const
    {
        QList<std::pair<QRect, QString>> result;
        for (SettingKeyButton *b : _page->findChildren<SettingKeyButton *>())
            if (b->isVisibleTo(_page))
                result.append({QRect(b->mapTo(_page, QPoint(0, 0)), b->size()), b->key});
        return result;
    }
    static QStringList names(QList<std::pair<int, QString>> found)
    {
        std::sort(found.begin(), found.end());
        QStringList keys;
        for (const auto &f : found)
            keys.append(f.second);
        return keys;
    }

    QWidget *_page;
};

// The names of the numbered keys from..to, as a row reads them; back to front for a mirrored one.
inline QStringList numberKeys(int from, int to, bool reversed = false)
{
    QStringList keys = numberNames(from, to);
    if (reversed)
        std::reverse(keys.begin(), keys.end());
    return keys;
}
