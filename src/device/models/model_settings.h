#pragma once

#include "device/settings/core/model_description.h"

#include <initializer_list>

// The words the model descriptions write their settings in; only the files of device/models
// include this.
namespace ModelSettings {

// The screens' words for the setting stored as `param`, which every row of that name carries
// (each helper below gives it); none for a setting the screens have no words of their own for.
SettingCaption captionOf(const QString &param);

// The highest position of a label list (-1 for an empty one).
int lastOf(const QStringList &labels);

// A setting whose value is a position in its label list, the items of its drop-down.
ModelSetting listSetting(QString param, int reg, const QStringList &labels);
// A setting whose value is a slider's, from 0 to highest.
ModelSetting rangeSetting(QString param, int reg, int highest);
// An LED component, from 0 to highest, closed by "ledColor;".
ModelSetting ledSetting(QString param, int reg, int highest);
// The keyboard layout's register on the models whose units are four-digit channels.
constexpr int channelKeyboardRegister = 4;
// The keyboard layout, a register of all units: written from its drop-down and asked for by its
// query, never read from a dump.
ModelSetting keyboardSetting(int reg);
// A setting the screen reads and saves but never writes.
ModelSetting readOnlySetting(QString param, int reg);
// The same for consecutive registers from the first one.
QList<ModelSetting> readOnlySettings(int firstReg, std::initializer_list<const char *> params);
// A row with the dump's value translated as given.
ModelSetting translated(ModelSetting row, std::function<int(int value)> translate);
// A register of all units.
ModelSetting global(ModelSetting row);

}  // namespace ModelSettings
