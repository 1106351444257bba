#pragma once

#include "device/device_profile.h"

// Pieces that several profiles share. Each family's base carries what all its models have in
// common; a model's file sets the rest.

DeviceProfile avrdudeFamilyProfile(); // Corvel, Pellin, Varrin
DeviceProfile dfuFamilyProfile();     // Hollin, Quillet, Nembra
DeviceProfile uf2FamilyProfile();     // Pellin2, Quillet2, Ostrel, Kaddo
// The uf2 models with a stick (Ostrel, Kaddo): four channels, the long stick commands, their shared
// parameter block, start map and timing settings, and the Ostrel's special-key panel.
DeviceProfile uf2StickProfile();

// The special keys of the key picker's panels: "Ch1" to "Ch<count>" with a suffix such as "-Alt";
// the same after "Ch-" and "Ch+"; "Hub<first>" to "Hub<last>"; the game pads' four modes; the
// trackballs' six.
QStringList channelKeys(int count, const QString &suffix = {});
QStringList stepAndChannelKeys(int count);
QStringList hubKeys(int first, int last);
QStringList gameModeKeys();
QStringList trackballModeKeys();
// The panels two models share under their own names: the Corvel's (the Varrin's too) and the
// Quillet's (the Quillet2's too).
UniquePanelBuilder corvelUniquePanel(const QString &panelName);
UniquePanelBuilder quilletUniquePanel(const QString &panelName);

// "1" to "count".
QStringList numberLabels(int count);
// "Left Stick", "Right Stick", "Left and View".
QStringList stickModes();
// Base registers of count macros, 50 apart from first.
QList<int> macroBases(int first, int count);
// Timing settings with their register numbers, in query order; the stick models add the
// neutral overshoot guard.
ParamMap timingSlots();
ParamMap stickTimingSlots();
// The catalogue's start map of the Quillet and Nembra: their screens' table defaults and the
// double-tap threshold 20, which those tables lack.
ParamMap trackballParamDefaults(ParamMap tableDefaults);
// The parameter block of the Pellin2, Ostrel and Kaddo: offset -> parameter name.
const QMap<int, QString> &rp2354ParamIndex();
// The parameter block names of a paramIndex in offset order.
QStringList paramOrder(const QMap<int, QString> &paramIndex);
