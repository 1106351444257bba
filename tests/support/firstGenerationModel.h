#pragma once

#include <QList>
#include <QString>

// What tells the first-generation models' firmware apart, for the emulator: each model's own file
// under support/firmware gives its facts (the build lists those files by the model list).
struct FirstGenerationModel {
    QString name;
    bool fourDigit = false;
    int keyCount = 0;
    int channelCount = 0;     // banks on the three-digit models
    int plainKeys = 0;        // three-digit: keys from here on sit in rows of three (the Varrin's)
    QList<int> paramOffsets;  // in the bank (from its base) or in the channel's parameter block
    QList<int> globals;       // registers of no bank or channel, listed in every dump
};

// first, first + 1, ..., last.
inline QList<int> registerRange(int first, int last)
{
    QList<int> values;
    for (int v = first; v <= last; ++v)
        values.append(v);
    return values;
}
