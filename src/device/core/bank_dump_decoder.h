#pragma once

#include "common/const/orderedMap.h"
#include "common/func/dumpLineAssembler.h"
#include "device/core/key_string_codes.h"
#include "device/models/model_description.h"

#include <QMap>
#include <QSet>
#include <QString>

// Reads the dump of one bank of a three-digit model ("read100;" / "read200;"), block by block: a
// line cut by a block border is joined again, a line that is not decimal skips itself alone, and
// what is left without its line feed when the read window ends is no line.
// Only the bank's own registers and the registers of all banks count, so a dump of the other bank
// (one that came late) changes nothing. The parameters come through the model's dump fields and
// their translations; a key's planes are kept as the device gave them, 255 as "none". The bank counts
// as read once every register the dump carries for it has come: the three planes of each key and
// every dump field; keys and fields of a version gate only from the firmware version (read into
// params) on.
class BankDumpDecoder {
public:
    BankDumpDecoder(const ModelDescription &description, int bank, const ParamMap &params = {});

    void feed(const QString &block);
    // The window has ended: the unfinished line is dropped.
    void finish();
    // Every register the dump carries for the bank has come (never for a bank outside the plan).
    bool complete() const { return _expected && _missing.isEmpty(); }

    const ParamMap &params() const { return _params; }
    const QMap<int, KeyRegisters> &keys() const { return _keys; }
    bool hasKeyLines() const { return _keyLines > 0; }
    // As ChannelDumpDecoder::applyKeys: every key rebuilt from this dump alone once key lines came.
    void applyKeys(KeyMap &keys, const QStringList &keyList, const QList<int> &keyCodes) const;

private:
    void line(const QString &text);

    const ModelDescription &_description;
    QMap<int, std::pair<int, int>> _keyAt;  // register -> key, plane
    std::optional<int> _base;
    DumpLineAssembler _assembler;
    ParamMap _params;
    QMap<int, KeyRegisters> _keys;
    int _keyLines = 0;
    QSet<int> _missing;  // the bank's registers that have not come yet
    bool _expected = false;  // the plan gives the bank registers at all
};
