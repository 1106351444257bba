/*
 * Checks encodeMacro. It turns a MacroDocument for one slot of a device into the list of command
 * strings for that device, or refuses it. The first test compares whole command lists for
 * documents across models, modes, slots, waits, macro calls and function keys. The labels state
 * the rule each case pins. The second test checks refusals: it records the index of the first step
 * that cannot be encoded, or -1 when the slot, mode or repeat count is refused. Each call gets the
 * key name list that matches the model's update method.
 */
#include "core/macroEncoder.h"

#include "common/const/keyCodeTables.h"
#include "device/device_registry.h"

#include "support/qtPrinters.h"

#include <gtest/gtest.h>

namespace {

// The registry result is dereferenced without a check, so every device named in the cases must be
// registered.
const DeviceProfile &profile(const char *name) { return *DeviceRegistry::get(QString::fromLatin1(name)); }

// These are the extended key names for layout 0, dereferenced without a check.
QStringList extendedQwerty() { return *keyNamesForLayout(KeySet::Extended, 0); }

// The macro is brace-initialised as mode, repeat count, release wait and steps. The commands are
// the exact strings expected, in order.
struct EncoderCase {
    const char *what;
    const char *device;
    int slot;
    MacroDocument macro;
    QStringList commands;
};

// Models updated through avrdude encode keys against the array key list; all others use the
// extended list. The same key name can therefore only be checked against the list its model uses.
QStringList keyListOf(const char *device)
{
    return profile(device).updateMethod == QLatin1String("avrdude") ? arrayKeyQwerty() : extendedQwerty();
}

TEST(MacroEncoder, WholeCommandLists)
{
    // The strings are compared whole and in order. A change to the encoding order or width shows
    // up as a mismatch in every case it touches.
    const EncoderCase cases[] = {
        {"three digits: Varrin slot 1, mode 1, the release wait in a Write Key step",
         "zorv-varrin", 1,
         {alternate, 1, 50, {"Press Key => a", "Wait msec => 20", "Release Key => a", "Write Key => b"}},
         {"0001;", "0011;",
          "0031;", "00497;", "005000;",
          "0064;", "00750;", "008001;",
          "0092;", "01097;", "011000;",
          "0123;", "01398;", "01450;",
          "015000;"}},
        {"four digits: Hollin slot 1, mode 2, 21 writes", "zorv-hollin", 1,
         {dualTrigger, 1, 50, {"Press Write => L-Shift + a", "Release Write => L-Ctrl + L-Shift + a"}},
         {"30002;", "30011;",
          "30037;", "300497;", "30050;", "3006000;", "3007129;", "30080;", "3009000;", "3010000;", "3011000;",
          "30128;", "301397;", "30140;", "3015000;", "3016129;", "3017128;", "3018000;", "3019000;", "3020000;",
          "3021000;"}},
        {"waits of 254 ms, 1000 ms and 30 s; sec waits have no minimum", "zorv-hollin", 1,
         {momentary, 0, 50, {"Wait msec => 254", "Wait msec => 1000", "Wait sec => 30", "Wait sec => 3"}},
         {"30000;", "30010;",
          "30034;", "3004254;", "3005001;",
          "30064;", "30073;", "3008255;",
          "30095;", "301030;", "3011001;",
          "30125;", "30133;", "3014001;",
          "3015000;"}},
        {"the longest waits and a leading zero written as computed", "zorv-hollin", 1,
         {alternate, 255, 50, {"Wait msec => 65279", "Wait sec => 255", "Wait msec => 007"}},
         {"30001;", "3001255;",
          "30034;", "3004255;", "3005255;",
          "30065;", "30071;", "3008255;",
          "30094;", "301050;", "3011001;",
          "3012000;"}},
        {"a macro call writes its number less one", "zorv-varrin", 12,
         {alternate, 1, 50, {"Macro => Macro.1", "Macro => Macro.12"}},
         {"8501;", "8511;", "8536;", "8540;", "855000;", "8566;", "85711;", "858000;", "859000;"}},
        {"a function key: the code less 256 and the high flag", "zorv-hollin", 1,
         {alternate, 1, 50, {"Write Key => Mouse_Up", "Press Key => a"}},
         {"30001;", "30011;", "30033;", "3004105;", "30051;", "30061;", "300797;", "30080;", "3009000;"}},
        {"slot 60 begins at 5950", "zorv-hollin", 60,
         {alternate, 1, 50, {"Press Key => a"}},
         {"59501;", "59511;", "59531;", "595497;", "59550;", "5956000;"}},
        {"mode 3 on the Nembra's last slot, the function key Macro.13 as the key", "zorv-nembra", 20,
         {tapHold, 1, 50, {"Hold Write => Macro.13", "Tap Write => R-Alt + Pad1"}},
         {"39503;", "39511;",
          "39539;", "395444;", "39551;", "3956000;", "39570;", "39580;", "3959000;", "3960000;", "3961000;",
          "396210;", "39630;", "39641;", "3965000;", "3966134;", "39670;", "3968000;", "3969000;", "3970000;",
          "3971000;"}},
    };
    for (const EncoderCase &c : cases) {
        SCOPED_TRACE(c.what);
        const MacroEncoding encoding = encodeMacro(c.macro, c.slot, profile(c.device), keyListOf(c.device));
        // A refusedStep of -1 means nothing was refused.
        EXPECT_EQ(encoding.refusedStep, -1);
        EXPECT_EQ(encoding.commands, c.commands);
    }
}

TEST(MacroEncoder, RefusesWhatHasNoCellValues)
{
    struct Refusal {
        const char *what;
        const char *device;
        int slot;
        MacroDocument macro;
        // This counts steps from 0. It points at the first step that fails even when earlier steps
        // are valid: "Press Key => ß" fails at 1 after a valid step 0.
        int refusedStep;  // -1: the slot or mode
    };
    const QStringList keyed{"Press Key => a"};
    // The same bounds hold as for the dialog answers. A 65280 ms wait fails, and so does Macro.13
    // on the twelve-slot varrin. A slot, mode or repeat count outside the model's range is refused
    // before any step.
    const Refusal refusals[] = {
        {"a key the layout does not hold", "zorv-varrin", 1, {alternate, 1, 50, {"Press Key => a", "Press Key => ß"}}, 1},
        {"a Write step with three separators", "zorv-hollin", 1,
         {dualTrigger, 1, 50, {"Press Write => L-Ctrl + L-Alt + L-Shift + a", "Release Write => a"}}, 0},
        {"a modifier the layout does not hold", "zorv-hollin", 1,
         {dualTrigger, 1, 50, {"Press Write => a", "Release Write => Hyper + a"}}, 1},
        {"a function key as a modifier does not fit a cell", "zorv-hollin", 1,
         {dualTrigger, 1, 50, {"Press Write => Pad1 + a", "Release Write => a"}}, 0},
        {"a wait whose units pass 255", "zorv-hollin", 1, {alternate, 1, 50, {"Wait msec => 65280"}}, 0},
        {"a wait of 0", "zorv-hollin", 1, {alternate, 1, 50, {"Press Key => a", "Wait sec => 0"}}, 1},
        {"a wait that is not a number", "zorv-hollin", 1, {alternate, 1, 50, {"Wait msec => soon"}}, 0},
        {"a call of macro 0", "zorv-varrin", 1, {alternate, 1, 50, {"Macro => Macro.0"}}, 0},
        {"a call beyond the slots", "zorv-varrin", 1, {alternate, 1, 50, {"Macro => Macro.13"}}, 0},
        {"a call that is not Macro.N", "zorv-varrin", 1, {alternate, 1, 50, {"Macro => a"}}, 0},
        {"a step without its separator", "zorv-hollin", 1, {alternate, 1, 50, {"Press Key a"}}, 0},
        {"a type the mode does not offer", "zorv-hollin", 1, {alternate, 1, 50, {"Hold Write => a"}}, 0},
        {"a repeat count beyond a cell", "zorv-hollin", 1, {alternate, 256, 50, keyed}, -1},
        {"a release wait beyond a cell", "zorv-varrin", 1, {alternate, 1, 300, {"Write Key => a"}}, 0},
        {"slot 0", "zorv-varrin", 0, {alternate, 1, 50, keyed}, -1},
        {"a slot the model lacks", "zorv-varrin", 13, {alternate, 1, 50, keyed}, -1},
        {"a mode the model lacks", "zorv-varrin", 1, {dualTrigger, 1, 50, {"Press Write => a", "Release Write => a"}}, -1},
    };
    for (const Refusal &r : refusals) {
        SCOPED_TRACE(r.what);
        const MacroEncoding encoding = encodeMacro(r.macro, r.slot, profile(r.device), keyListOf(r.device));
        // refused() is checked apart from the index, because it must hold when refusedStep is -1
        // too.
        EXPECT_TRUE(encoding.refused());
        EXPECT_EQ(encoding.refusedStep, r.refusedStep);
    }
}

}  // namespace
