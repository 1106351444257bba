/*
 * Declares plain aggregate structs, one per namespace, and TextMembers, which nests one instance
 * of each beside a handful of loose members. Most members are QString; a few use IntValueText or
 * NameValueText from i18n/valueText.h instead. No struct has a constructor or method, so a
 * default-constructed TextMembers holds empty QStrings plus whatever those two types default to,
 * and any filling happens outside these declarations. As aggregates, they can be
 * brace-initialized, which assigns values by declaration order, so inserting or moving a member
 * shifts every later positional initializer.
 */
#pragma once

// The members of the English and Japanese text tables, one per key, grouped by namespace.
// Transcribed mechanically from the text tables, every entry exactly as written.

#include "i18n/valueText.h"

#include <QString>

// Reached through the main member of TextMembers; given a TextMembers t, the no-device text is
// t.main.noDevice.
struct StringsMain {
    QString selectDevice;
    QString officialWeb;
    QString toolDownload;
    QString settingTool;
    QString taskTrayMode;
    // latestVersion and latestFirmware are the only IntValueText members of StringsMain; every
    // other member here is a QString.
    IntValueText latestVersion;
    IntValueText latestFirmware;
    QString noDevice;
    QString noDeviceWin;
    QString noDeviceUSBcheck;
    QString noDeviceUSBdriver;
    QString noDeviceUSBdriverButton;
    QString needUpdate;
    QString noNotificationArea;
};

// Reached as main2 on TextMembers. Its mouse member is a QString, distinct from the StringsMouse
// member named mouse on TextMembers, so t.main2.mouse and t.mouse have different types.
struct StringsMain2 {
    QString presetFiles;
    QString presetFilesExp;
    QString preference;
    QString deviceMenu;
    QString firmwareUpdate;
    QString stickAdjustment;
    QString macroEditor;
    QString allKeyClear;
    QString ledCondition;
    QString keyboardLayout;
    QString channel;
    QString mode;
    QString category;
    QString ledColor;
    QString scrollSpeed;
    QString stickEmulation;
    // StringsMouse also declares sensitivity and jiggler, so main2.sensitivity and
    // mouse.sensitivity are separate fields that can hold different texts.
    QString sensitivity;
    QString game;
    QString work;
    QString mouse;
    QString pad;
    QString blue;
    QString green;
    QString leftStick;
    QString rightStick;
    QString leftAndView;
    QString rotation;
    QString mouseSpeed;
    QString mouseSpeedOS;
    QString mouseRelatedSetting;
    QString jiggler;
    QString keyUpdated;
    QString errDevice;
    QString errFileSelect;
    QString presetDeleted;
    QString presetLoaded;
    QString presetSaved;
    QString inputFileName;
    QString releaseTime;
    // enterNumber also exists in StringsMacro and errDevice appears in both structs; editing one
    // leaves the other untouched.
    QString enterNumber;
    QString lessThan100;
    QString moreThan0;
    QString macPadMode;
    QString writeError;
    QString readError;
    QString errFileName;
};

// Seven QString members, reached as setting on TextMembers.
struct StringsSetting {
    QString iMode;
    QString macroReleaseWait;
    QString tapHoldThreshold;
    QString doubleTapThreshold;
    QString debounceTime;
    QString iModeEx;
    QString neutralOverShootGuard;
};

struct StringsAutoChannel {
    QString channelSetting;
    QString processList;
    QString registeredProcess;
    QString enableAutoChannel;
    // unreadableKept is a NameValueText while unreadableLeft just below is a plain QString, so the
    // two similarly named members have different types.
    NameValueText unreadableKept;
    QString unreadableLeft;
    QString saveFailed;
};

// Reached as mouse on TextMembers; every member is a QString.
struct StringsMouse {
    QString title;
    QString osSetting;
    QString ballCursor;
    QString ballScroll;
    QString ballAngle;
    QString velocity;
    QString cursorScaleX;
    QString cursorScaleY;
    QString scroll;
    QString tilt;
    QString dirLock;
    QString scrollLock;
    QString lockDuration;
    QString opDirection;
    QString invertX;
    QString invertY;
    QString invertScrX;
    QString invertScrY;
    QString swapXY;
    QString ballKey;
    QString continuousFwd;
    QString continuousBwd;
    QString continuousLeft;
    QString continuousRight;
    QString ballKeyhreshold;
    QString stickMouse;
    QString sensitivity;
    QString mouseKey;
    QString acceleration;
    QString maxVelocity;
    QString wheelVelocity;
    QString other;
    QString jiggler;
    QString osSettingUnavailable;
};

struct StringsFirm {
    QString title;
    QString updated;
    QString files;
    QString instruction;
    QString update;
    QString updaterDownloading;
    // verUpRequired is the only IntValueText in StringsFirm; verUpNotRequired right after it is a
    // QString.
    IntValueText verUpRequired;
    QString verUpNotRequired;
    QString noDriver;
    QString driverInstallationGuide;
    QString completeUpdate;
    QString updating;
    QString preparing;
    QString doNotDisconnect;
    QString noDfuDevice;
    QString noBootPort;
    QString noBootDrive;
    QString latestUnreadable;
};

// Reached as stk on TextMembers; all twenty-four members are QString.
struct StringsStk {
    QString title;
    QString defaultApplied;
    QString errCali;
    QString errNotNeutral;
    QString errAngle;
    QString errAngleRange;
    QString neutralApplied;
    QString angleAdjusted;
    QString neutralAdjustment;
    QString removeFinger;
    QString calibration;
    QString angleAdjustment;
    QString inputFwd;
    QString setAngle;
    QString setDefault;
    QString rangeAdjustment;
    QString rangeExp;
    QString rangeCalibrate;
    QString rangeStatusCalibrated;
    QString rangeStatusNotCalibrated;
    QString rangeRotateNow;
    QString rangeApplied;
    QString errRange;
    QString errRangeInsufficient;
};

// Only inputMacroNum, an IntValueText, and errStepEncode, the last member and a NameValueText,
// differ from QString here.
struct StringsMacro {
    QString title;
    QString inputTimeSec;
    QString inputTimemSec;
    IntValueText inputMacroNum;
    QString errSelectCommand;
    QString errDevice;
    QString errCommand;
    QString errFile;
    QString errCommandLess15;
    QString errCommandLess2;
    QString errCommandDualTrigger1;
    QString errCommandDualTrigger2;
    QString errCommandTapHold1;
    QString errCommandTapHold2;
    QString errCommandDoubleTap1;
    QString errCommandDoubleTap2;
    QString errCommandUnmatched1;
    QString errCommandUnmatched2;
    QString errIterationMust1;
    QString errIterationLess255;
    QString errIterationMore0;
    QString errWaitless255;
    QString errWaitMore0;
    QString deleted;
    QString loaded;
    QString inputFile;
    QString saved;
    QString written;
    QString files;
    QString loadConfig;
    QString commands;
    QString addCommand;
    QString addPosition;
    QString config;
    QString deleteCommand;
    QString iteration;
    QString zeroIteration;
    QString mode;
    QString waitTime;
    QString enterNumber;
    QString write;
    NameValueText errStepEncode;
};

// Reached as input on TextMembers; all members are QString.
struct StringsInput {
    QString title;
    QString keyboard;
    QString nmf;
    QString pad;
    QString macro;
    QString selectKey;
    QString source;
    QString altMac;
    QString commandWin;
    QString numKey;
    QString mouse;
    QString volControl;
    QString deviceControl;
    QString combiKey;
    QString xinput;
    QString x360ce;
    QString stickChange;
    QString dualTriggerMacroCaution;
};

struct StringsPointer {
    QString recordA;
    QString recordB;
    QString modify;
    QString Data;
    QString exp;
};

struct StringsLogin {
    QString success;
    QString fail;
};

struct StringsLocales {
    QString en;
    QString ja;
};

// The texts without a namespace, then the namespaces, in the order of the tables.
struct TextMembers {
    // The ten nested structs come first, then the loose members, then login and locales, so under
    // brace initialization the eleventh initializer lands in clear, not login.
    StringsMain main;
    StringsMain2 main2;
    StringsSetting setting;
    StringsAutoChannel autoChannel;
    StringsMouse mouse;
    StringsFirm firm;
    StringsStk stk;
    StringsMacro macro;
    StringsInput input;
    StringsPointer pointer;
    QString clear;
    QString ok;
    QString cancel;
    QString dialogDelete;
    QString backHome;
    QString message;
    QString preset;
    // hello is the only member declared directly in TextMembers that is a NameValueText; its
    // neighbours are QString.
    NameValueText hello;
    QString save;
    QString saveAs;
    QString delete_;
    QString webPageUnopened;
    // login and locales are struct members placed after the loose members, so they come last in
    // declaration and initialization order.
    StringsLogin login;
    StringsLocales locales;
};
