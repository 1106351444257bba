#pragma once

#include "device/settings/core/settings_session.h"

#include <QString>
#include <QStringList>

#include <QCoroTask>

// The load of a unit (a channel, or a three-digit model's bank) and the writes of every model's
// settings screen. Each takes its turn in the screen's queue.

// How a load inside a held turn shows itself: the user's load with its queries and its message; the
// read-back after a failed key write (the dump alone; the write error stays the message); or a step
// of an operation that says its own outcome (the queries and the dump, no message: a preset load
// checks what the read-back holds).
enum class LoadKind { Announced, KeysReadBack, Quiet };

// Loads a channel inside the queue turn the caller holds. The caller's busy overlay, when given, is
// lifted the moment the dump is complete, or when the read window has ended without it, before the
// rest of the window and the pauses that follow it (the caller outlives the step: it awaits it).
// True when the unit's dump came complete and was applied.
QCoro::Task<bool> loadChannelInTurn(SettingsSessionPtr s, quint64 load, int channel, std::unique_ptr<BusyScope> *busy,
                                    LoadKind kind);
// The steps that run inside a queue turn the caller holds (a preset load holds one turn for all its
// writes). A key's registers, each awaited; every failure shows the write error, and nothing is
// sent for a name or a part that is not known, nor while the device's layout is not known (the
// message says so).
enum class KeyWrite { NotSent, Failed, Done };
QCoro::Task<KeyWrite> writeKey(SettingsSessionPtr s, QString name, QString keyString);
// A key of a bulk write (preset load, All Key Clear), closed by "complete;" where the model's rules
// say so; after a failed write the unit is read back (the caller's busy overlay, when given, lifted
// as readKeysBack says). True when the key was written.
QCoro::Task<bool> writeBulkKey(SettingsSessionPtr s, QString name, QString keyString, std::unique_ptr<BusyScope> *busy);
// After a key write that failed part-way: the unit read back (the caller's busy overlay, when given,
// lifted when the dump is complete or the read window ends).
QCoro::Task<> readKeysBack(SettingsSessionPtr s, std::unique_ptr<BusyScope> *busy);
// A parameter of the model's table for the user's choice, closed by "complete;"; stored only once
// the device took it. False (and the write error shown) when it was refused or not sent.
QCoro::Task<bool> writeParameterInTurn(SettingsSessionPtr s, QString param, int choice);

// Asks "curCh;" and loads that channel (channel 0 when the answer is no channel of the model).
QCoro::Task<> firstChannel(SettingsSessionPtr s);
// Loads a channel: the three queries, the layout they choose and the dump. A load that a newer one
// replaced while it waited does nothing; one that a newer one follows applies nothing.
QCoro::Task<> loadChannel(SettingsSessionPtr s, int channel);
QCoro::Task<> keyFromButton(SettingsSessionPtr s, QString name, QString keyString, bool fromButton);
QCoro::Task<> clearAllKeys(SettingsSessionPtr s);
// A parameter of the model's table for the user's choice, in its turn.
QCoro::Task<> writeParameter(SettingsSessionPtr s, QString param, int choice);
// A parameter for the choice of its row's label, closed as its row says; nothing is sent for a label
// its row lacks.
QCoro::Task<> writeChoice(SettingsSessionPtr s, QString param, QString label);
QCoro::Task<> writeLed(SettingsSessionPtr s, QString component, double value);
// Writes the layout, then reads the shown unit again. Once the device took it, it is the layout the
// screen names its keys in and works out key codes under, also when the reload fails.
QCoro::Task<> writeKeyboard(SettingsSessionPtr s, QString layoutName);
// A step changed what the shown values mean in the device (a layout, an applied preset): they are
// no longer offered as the device's (Save refused) until a load has read the unit whole again.
void unitChangedByDevice(SettingsSession &s);

bool isLedComponent(const QString &component);
// A slider value as the device takes it: rounded half away from zero, within the slider's range.
int ledValue(double value);
