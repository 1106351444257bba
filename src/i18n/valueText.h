#pragma once

#include <QString>

// A text that takes one value, inserted between its two parts with nothing around it.
inline QString valueAsText(int value) { return QString::number(value); }  // decimal, no grouping
inline QString valueAsText(const QString &value) { return value; }

template <typename T>
struct ValueText {
    QString before;
    QString after;

    QString operator()(const T &value) const { return before + valueAsText(value) + after; }
};

using IntValueText = ValueText<int>;
using NameValueText = ValueText<QString>;
