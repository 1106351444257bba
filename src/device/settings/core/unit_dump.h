#pragma once

#include "common/const/orderedMap.h"
#include "common/func/dumpLineAssembler.h"
#include "device/core/key_string_codes.h"
#include "device/settings/core/model_description.h"

#include <QList>
#include <QMap>
#include <QSet>
#include <QString>
#include <QStringList>

// The dump of one unit (a channel or a bank) as the model's register plan reads it, for every
// model. The load feeds it block by block: a line cut by a block border is joined again, a line
// that does not read as a register and a number passes over itself alone, and what is left without
// its line feed when the read window ends is no line. Only what the plan places in this unit
// counts (its keys' planes, its parameter block, the registers all units share), so the lines of
// another unit (a dump that came late) change nothing. Parameters come through the model's dump
// fields and their translations; a key's planes are kept as the plan reads them.
//
// The unit counts as read once every register a whole dump carries for it has come: every plane of
// each key and every dump field; keys and fields of the model's version gate only from the firmware
// version (read into params by the load's queries) on. A unit outside the plan is never read.
class UnitDump {
public:
    UnitDump(const ModelDescription &description, int unit, const ParamMap &params = {});

    void feed(const QString &block);
    // The window has ended: the unfinished line is dropped.
    void finish();
    // Every register the dump carries for the unit has come.
    bool complete() const { return !_carried.isEmpty() && _missing.isEmpty(); }

    // Parameter name -> value, in the order the lines came.
    const ParamMap &params() const { return _params; }
    // Key index -> its registers, for the keys the dump mentioned.
    const QMap<int, KeyRegisters> &keys() const { return _keys; }
    // Whether a key code, inner or outer modifier line of the unit came (an Fn flag alone is none).
    bool hasKeyLines() const { return _keyLines > 0; }

    // The keys' new strings, by the description's key names. When key lines came, every key is
    // rebuilt from this dump alone: a key whose code line did not come is unassigned, never left
    // with the string of another unit or an earlier load. Without key lines nothing changes.
    void applyKeys(KeyMap &keys, const QStringList &keyList, const QList<int> &keyCodes) const;

private:
    void line(const QString &text);
    void key(int key, KeySlot plane, int value);
    void parameter(int reg, bool global, int value);

    const ModelDescription &_description;
    int _unit;
    QList<ModelSetting> _fields;  // the settings a dump carries
    DumpLineAssembler _assembler;
    ParamMap _params;
    QMap<int, KeyRegisters> _keys;
    int _keyLines = 0;
    QSet<int> _carried;  // the registers a whole dump carries for the unit
    QSet<int> _missing;  // those that have not come yet
};
