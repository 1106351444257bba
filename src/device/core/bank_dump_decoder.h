#pragma once

#include "common/const/orderedMap.h"
#include "common/func/dumpLineAssembler.h"
#include "device/core/key_string_codes.h"
#include "device/core/screen_description.h"

#include <QMap>
#include <QString>

// Reads the dump of one bank of a three-digit model ("read100;" / "read200;"), block by block: a
// line cut by a block border is joined again, and a line that is not decimal skips itself alone.
// Only the bank's own registers and the registers of all banks count, so a dump of the other bank
// (one that came late) changes nothing. The parameters come through the model's dump fields and
// their translations; a key's planes are kept as the device gave them, 255 as "none".
class BankDumpDecoder {
public:
    BankDumpDecoder(const ScreenDescription &description, int bank);

    void feed(const QString &block);
    void finish();

    const ParamMap &params() const { return _params; }
    const QMap<int, KeyRegisters> &keys() const { return _keys; }
    bool hasKeyLines() const { return _keyLines > 0; }
    // As ChannelDumpDecoder::applyKeys: every key rebuilt from this dump alone once key lines came.
    void applyKeys(KeyMap &keys, const QStringList &keyList, const QList<int> &keyCodes) const;

private:
    void line(const QString &text);

    const ScreenDescription &_description;
    QMap<int, std::pair<int, int>> _keyAt;  // register -> key, plane
    std::optional<int> _base;
    DumpLineAssembler _assembler;
    ParamMap _params;
    QMap<int, KeyRegisters> _keys;
    int _keyLines = 0;
};
