// The English and Japanese text tables, transcribed mechanically: every character stands as
// written, combining marks included (main2.jiggler spells its voiced mark apart on purpose),
// except the English macro.inputTimemSec, which asks for milliseconds as its Japanese text and
// its use do. The three firmware messages for a board that was not found again after its reset
// (firm.noDfuDevice, firm.noBootPort, firm.noBootDrive) are the program's own, and so is
// mouse.osSettingUnavailable: the system page it speaks of exists only on Windows. The three messages
// of the automatic-channel page about a channel file it could not read or save
// (autoChannel.unreadableKept, autoChannel.unreadableLeft, autoChannel.saveFailed) are the
// program's own too, and so is macro.errStepEncode, which names a macro step that has no cell values.
// Also the program's own: main.noNotificationArea (tray mode asked for on a desktop without a
// notification area), firm.latestUnreadable (the web site gave no published version) and
// webPageUnopened (the system could not open a web page).

#include "i18n/textTables.h"

// Fills the English table by assigning TextMembers in place, one line per member, grouped by
// screen. The object comes in by reference and is overwritten field by field, so a member with no
// line here keeps whatever it held before the call. Adding a text takes three matching edits: a
// member in TextMembers, a line here, a line in fillJapaneseTexts, and an entry in textTable
// below. Each literal uses QStringLiteral with a u"" UTF-16 literal, so the QString data is built
// at compile time and the non-ASCII characters need no conversion at run time.
void fillEnglishTexts(TextMembers &t)
{
    // The main group holds the texts of the device-selection screen and its notices. Most members
    // are plain QStrings, but a few take a two-element brace list instead.
    t.main.selectDevice = QStringLiteral(u"Select the device.");
    t.main.officialWeb = QStringLiteral(u"Official Web");
    t.main.toolDownload = QStringLiteral(u"Tool Download");
    t.main.settingTool = QStringLiteral(u"Setting Tool");
    t.main.taskTrayMode = QStringLiteral(u"Task Tray Mode");
    // A two-part text: the first string comes before a value the caller supplies and the second
    // comes after it. For example, with "2.1" between them the message reads "Latest version is
    // 2.1." with "Please update to the latest." on the next line, because the break is inside the
    // second part.
    t.main.latestVersion = {QStringLiteral(u"Latest version is "), QStringLiteral(u".\nPlease update to the latest.")};
    // Same first part as latestVersion, but the second part keeps the request on the same line, so
    // the two messages differ only after the version value.
    t.main.latestFirmware = {QStringLiteral(u"Latest version is "), QStringLiteral(u". Please update to the latest firmware.")};
    t.main.noDevice = QStringLiteral(u"No device was found.");
    // The space before the embedded line break is part of the text and is shown as written. The
    // break splits the hint from its note about loading time.
    t.main.noDeviceWin = QStringLiteral(u"Enable DeepSeekMode in the lower-left check and reload to explore devices more deeply. \n(This may increase loading time.)");
    // Plain text with no value inserted. Its Japanese counterpart is worded differently but gives
    // the same advice about connecting straight to the PC.
    t.main.noDeviceUSBcheck = QStringLiteral(u"If the device is connected to a USB hub, please try connecting it directly to the USB port on your PC.");
    t.main.noDeviceUSBdriver = QStringLiteral(u"Please confirm the following for device connection.");
    // Button caption paired with noDeviceUSBdriver, which is the sentence shown above it. Keep the
    // two consistent when either changes.
    t.main.noDeviceUSBdriverButton = QStringLiteral(u"Confirmation for device connection");
    t.main.needUpdate = QStringLiteral(u"Update firmware before setting.");
    // Shown when tray mode is requested and there is no notification area for the icon. The
    // sentence itself states that the mode stays off, so it should only be used on that path.
    t.main.noNotificationArea = QStringLiteral(u"This desktop has no notification area for the tray icon, so Task Tray Mode stays off.");
    // The main2 group holds the texts of the settings screen that opens after a device is chosen:
    // labels, menu captions and preset-file messages.
    t.main2.presetFiles = QStringLiteral(u"Preset Files");
    t.main2.presetFilesExp = QStringLiteral(u"*Double click to load preset.");
    t.main2.preference = QStringLiteral(u"Other Setting");
    t.main2.deviceMenu = QStringLiteral(u"Device Menu");
    t.main2.firmwareUpdate = QStringLiteral(u"Firmware Update");
    t.main2.stickAdjustment = QStringLiteral(u"Stick Adjustment");
    t.main2.macroEditor = QStringLiteral(u"Macro Editor");
    t.main2.allKeyClear = QStringLiteral(u"All Key Clear");
    t.main2.ledCondition = QStringLiteral(u"LED Condition");
    t.main2.keyboardLayout = QStringLiteral(u"Keyboard Layout");
    t.main2.channel = QStringLiteral(u"Channel");
    t.main2.mode = QStringLiteral(u"Mode");
    t.main2.category = QStringLiteral(u"Category");
    t.main2.ledColor = QStringLiteral(u"LED Color");
    // The embedded break splits this label over two lines. The Japanese line breaks after the
    // condition rather than after the name.
    t.main2.scrollSpeed = QStringLiteral(u"Scroll Speed\nwhen wheel emulation");
    t.main2.stickEmulation = QStringLiteral(u"Stick Emulation");
    t.main2.sensitivity = QStringLiteral(u"Sensitivity");
    t.main2.game = QStringLiteral(u"Game");
    t.main2.work = QStringLiteral(u"Work");
    t.main2.mouse = QStringLiteral(u"Mouse");
    t.main2.pad = QStringLiteral(u"Pad");
    t.main2.blue = QStringLiteral(u"Blue");
    t.main2.green = QStringLiteral(u"Green");
    t.main2.leftStick = QStringLiteral(u"Left Stick");
    t.main2.rightStick = QStringLiteral(u"Right Stick");
    t.main2.leftAndView = QStringLiteral(u"Left and View");
    t.main2.rotation = QStringLiteral(u"Rotation");
    t.main2.mouseSpeed = QStringLiteral(u"Mouse Speed");
    // A hint rather than a label. The speed it refers to is adjusted outside this program, in the
    // system's mouse setting.
    t.main2.mouseSpeedOS = QStringLiteral(u"Mouse speed needs to adjust from OS mouse setting.");
    t.main2.mouseRelatedSetting = QStringLiteral(u"Mouse Setting");
    t.main2.jiggler = QStringLiteral(u"Jiggler");
    t.main2.keyUpdated = QStringLiteral(u"Key contents have been updated.");
    // The main2 error texts put "Error:" directly before the sentence on the same line. The macro
    // and stk error texts put a line break after "Error:" instead.
    t.main2.errDevice = QStringLiteral(u"Error:The preset file is not for this device.");
    t.main2.errFileSelect = QStringLiteral(u"Error:Select target file.");
    t.main2.presetDeleted = QStringLiteral(u"Preset file deleted.");
    t.main2.presetLoaded = QStringLiteral(u"Preset file loaded.");
    t.main2.presetSaved = QStringLiteral(u"Preset file saved.");
    t.main2.inputFileName = QStringLiteral(u"Input File name");
    // Same text as setting.macroReleaseWait in both languages. They are separate members, so
    // editing one leaves the other unchanged.
    t.main2.releaseTime = QStringLiteral(u"Macro write key\nrelease time(msec)");
    t.main2.enterNumber = QStringLiteral(u"Enter the number.");
    // The bound 100 is written into the sentence with no value slot. If the checked range changes,
    // this text and its Japanese counterpart have to be edited by hand.
    t.main2.lessThan100 = QStringLiteral(u"Time must be less than 100.");
    // Like lessThan100, the lower bound 0 is fixed in the text of both languages.
    t.main2.moreThan0 = QStringLiteral(u"Time must be equal or more than 0.");
    t.main2.macPadMode = QStringLiteral(u"Currently, Pad mode is not supported for Mac.");
    // writeError and readError follow the same pattern, a failed step followed by a request to
    // retry. Neither takes a value, so the cause of the failure is never shown.
    t.main2.writeError = QStringLiteral(u"Fail to write, Please retry.");
    t.main2.readError = QStringLiteral(u"Fail to read, Please retry.");
    // States what a valid preset file name excludes, namely folders and control characters. It
    // uses the same one-line "Error:" style as the other main2 errors.
    t.main2.errFileName = QStringLiteral(u"Error:Enter a file name without folders or control characters.");
    // The middle dot here is a non-ASCII character inside the English table. The u"" literal
    // carries it through unchanged.
    t.setting.iMode = QStringLiteral(u"MacOS・iOS Mode");
    // The setting group holds the labels of the other-settings page. Its first entries are the
    // same wait and threshold labels, each with a line break before the unit.
    t.setting.macroReleaseWait = QStringLiteral(u"Macro write key\nrelease time(msec)");
    t.setting.tapHoldThreshold = QStringLiteral(u"Macro TapHold\nThreshold time(msec)");
    t.setting.doubleTapThreshold = QStringLiteral(u"Macro DoubleTap\nThreshold time(msec)");
    t.setting.debounceTime = QStringLiteral(u"Debounce time(msec)");
    // A two-line explanation shown under the iMode checkbox. The second line states the effect of
    // checking it.
    t.setting.iModeEx = QStringLiteral(u"Check when connecting to iPad/iPhone,\nthen Direct-Input pad functions will be disabled.");
    t.setting.neutralOverShootGuard = QStringLiteral(u"Neutral Overshoot Guard");
    // The autoChannel group holds the texts of the page that ties channels to running
    // applications, including the three messages about the channel file.
    t.autoChannel.channelSetting = QStringLiteral(u"Channel Configuration");
    t.autoChannel.processList = QStringLiteral(u"Running Application List");
    t.autoChannel.registeredProcess = QStringLiteral(u"Registered Apps");
    t.autoChannel.enableAutoChannel = QStringLiteral(u"Enable Auto Channel");
    // A two-part text: the name the unreadable file was kept under goes between the parts. For
    // example, with "channels.bak" the message reads "The channel file could not be read. It was
    // kept as channels.bak and a new one was started."
    t.autoChannel.unreadableKept = {QStringLiteral(u"The channel file could not be read. It was kept as "), QStringLiteral(u" and a new one was started.")};
    // Covers the case where the file could be neither read nor moved aside. It takes no value
    // because nothing new was created.
    t.autoChannel.unreadableLeft = QStringLiteral(u"The channel file could not be read nor put aside. It was left as it is, and changes are not saved.");
    // Unlike the two-part texts, this one carries a named field "{reason}" inside a single string.
    // The braces stay in the shown message unless the caller replaces that name, and the Japanese
    // line uses the same field name.
    t.autoChannel.saveFailed = QStringLiteral(u"Could not save the channel file. {reason}");
    // The mouse group holds the labels of the mouse-related settings page: trackball cursor,
    // scroll and key sections, stick mouse and mouse keys.
    t.mouse.title = QStringLiteral(u"Mouse Related Setting");
    t.mouse.osSetting = QStringLiteral(u"OS Mouse Setting");
    // Three trackball sections share the "Track Ball(...)" form, with no space before the
    // parenthesis. ballKey further down uses the same form.
    t.mouse.ballCursor = QStringLiteral(u"Track Ball(Cursor)");
    t.mouse.ballScroll = QStringLiteral(u"Track Ball(Scroll)");
    t.mouse.ballAngle = QStringLiteral(u"Ball Angle");
    t.mouse.velocity = QStringLiteral(u"Speed");
    t.mouse.cursorScaleX = QStringLiteral(u"X Boost");
    t.mouse.cursorScaleY = QStringLiteral(u"Y Boost");
    t.mouse.scroll = QStringLiteral(u"Scroll Amount");
    t.mouse.tilt = QStringLiteral(u"Tilt Amount");
    // Another English label with the non-ASCII middle dot between its two modes.
    t.mouse.dirLock = QStringLiteral(u"Ball Direction Lock(Scroll・Key)");
    t.mouse.scrollLock = QStringLiteral(u"Lock");
    t.mouse.lockDuration = QStringLiteral(u"Lock Duration");
    t.mouse.opDirection = QStringLiteral(u"Operation Direction");
    t.mouse.invertX = QStringLiteral(u"Invert X");
    t.mouse.invertY = QStringLiteral(u"Invert Y");
    t.mouse.invertScrX = QStringLiteral(u"Invert Tilt");
    t.mouse.invertScrY = QStringLiteral(u"Invert Wheel");
    t.mouse.swapXY = QStringLiteral(u"Swap XY");
    t.mouse.ballKey = QStringLiteral(u"Track Ball(Key)");
    // The four continuous-input labels differ only in the direction after the hyphen. The Japanese
    // table uses a single-character direction after its hyphen.
    t.mouse.continuousFwd = QStringLiteral(u"Continuous-Fwd");
    t.mouse.continuousBwd = QStringLiteral(u"Continuous-Bwd");
    t.mouse.continuousLeft = QStringLiteral(u"Continuous-Left");
    t.mouse.continuousRight = QStringLiteral(u"Continuous-Right");
    // The member name is used as it stands. The key string in textTable is spelled the same way,
    // so renaming it means editing the struct, both fill functions and the key.
    t.mouse.ballKeyhreshold = QStringLiteral(u"Input Sensitivity");
    t.mouse.stickMouse = QStringLiteral(u"Stick Mouse");
    // Same text as main2.sensitivity in both languages, but held as a separate member.
    t.mouse.sensitivity = QStringLiteral(u"Sensitivity");
    t.mouse.mouseKey = QStringLiteral(u"Mouse Key");
    t.mouse.acceleration = QStringLiteral(u"Acceleration");
    t.mouse.maxVelocity = QStringLiteral(u"Max Speed");
    t.mouse.wheelVelocity = QStringLiteral(u"Wheel Speed");
    t.mouse.other = QStringLiteral(u"Other");
    // Same English text as main2.jiggler but a separate member. Its Japanese text is set
    // independently.
    t.mouse.jiggler = QStringLiteral(u"Jiggler");
    t.mouse.osSettingUnavailable = QStringLiteral(u"The OS mouse setting can be opened only on Windows.");
    // The firm group holds the firmware-update texts. Its title matches main2.firmwareUpdate in
    // both languages as separate members.
    t.firm.title = QStringLiteral(u"Firmware Update");
    t.firm.updated = QStringLiteral(u"Firmware updated.");
    t.firm.files = QStringLiteral(u"Firmware Files");
    t.firm.instruction = QStringLiteral(u"Select target version and click Update button.");
    t.firm.update = QStringLiteral(u"Update");
    t.firm.updaterDownloading = QStringLiteral(u"Downloading update tool.");
    // A two-part text with a space before the version and a period right after it, for example
    // "Latest Version is 3.0. Please update firmware." The Japanese parts leave no spaces around
    // the value.
    t.firm.verUpRequired = {QStringLiteral(u"Latest Version is "), QStringLiteral(u". Please update firmware.")};
    t.firm.verUpNotRequired = QStringLiteral(u"Using Latest version. Update is not required.");
    // Two lines: the condition first, then the request to install the driver.
    // driverInstallationGuide is the caption placed after it.
    t.firm.noDriver = QStringLiteral(u"If the version does not change after updating,\nplease refer to the following and install the USB driver.");
    t.firm.driverInstallationGuide = QStringLiteral(u"Guide for driver installation");
    t.firm.completeUpdate = QStringLiteral(u"Update completed.");
    // updating and preparing end in three ASCII periods in English. The Japanese texts use the
    // same three periods.
    t.firm.updating = QStringLiteral(u"Writing...");
    t.firm.preparing = QStringLiteral(u"Preparing...");
    // Shown while writing. Its wording is fixed and takes no progress value.
    t.firm.doNotDisconnect = QStringLiteral(u"Do NOT disconnect USB until completion.");
    // The three messages about a board that was not found after its reset all end with the same
    // request to reconnect and retry, so a change to that request has to be made in each of them.
    t.firm.noDfuDevice = QStringLiteral(u"The device did not restart in update mode. Please reconnect USB and retry.");
    t.firm.noBootPort = QStringLiteral(u"No serial port appeared after the reset. Please reconnect USB and retry.");
    t.firm.noBootDrive = QStringLiteral(u"No boot drive appeared after the reset. Please reconnect USB and retry.");
    // Reports a failed read of the published versions. It takes no value, so the kind of network
    // or parse failure is not shown.
    t.firm.latestUnreadable = QStringLiteral(u"The latest versions could not be read from the web site.");
    // The stk group holds the texts of the stick-adjustment page. Its title matches
    // main2.stickAdjustment.
    t.stk.title = QStringLiteral(u"Stick Adjustment");
    t.stk.defaultApplied = QStringLiteral(u"Default setting has been applied.");
    // stk errors put a line break right after "Error:", so the cause shows on its own line.
    // errAngleRange below has no "Error:" prefix at all.
    t.stk.errCali = QStringLiteral(u"Error:\nCalibration Error.");
    t.stk.errNotNeutral = QStringLiteral(u"Error:\nAnalog stick might be inputted or broken.");
    // Three lines: the prefix, the failure, and what to do next. The last line names the Set Angle
    // button by its caption, so it must stay in step with setAngle.
    t.stk.errAngle = QStringLiteral(u"Error:\nAngle Detection Error.\nClick Set Angle after inputting stick to FWD direction.");
    t.stk.errAngleRange = QStringLiteral(u"Angle Range Error.");
    t.stk.neutralApplied = QStringLiteral(u"Neutral Calibration has been done.");
    t.stk.angleAdjusted = QStringLiteral(u"Angle set has been done.");
    t.stk.neutralAdjustment = QStringLiteral(u"Neutral Adjustment");
    // Names the calibration button in its instruction. In English the button caption is
    // "Calibration", from the calibration member.
    t.stk.removeFinger = QStringLiteral(u"Remove your fingers from the analog stick\nthen click calibration button.");
    t.stk.calibration = QStringLiteral(u"Calibration");
    t.stk.angleAdjustment = QStringLiteral(u"Angle Adjustment");
    // Two-line instruction that names the Set Angle button, as errAngle does.
    t.stk.inputFwd = QStringLiteral(u"Input the analog stick to FWD direction\nand keep the position, then click Set Angle button.");
    t.stk.setAngle = QStringLiteral(u"Set Angle");
    t.stk.setDefault = QStringLiteral(u"Set default");
    t.stk.rangeAdjustment = QStringLiteral(u"Stick Range Calibration");
    // The five seconds is written into the text, not passed in. If the measuring time changes,
    // this text and the Japanese one have to change with it.
    t.stk.rangeExp = QStringLiteral(u"Make sure Neutral Adjustment is done first.\nThen rotate the stick fully in all directions for 5 seconds.");
    t.stk.rangeCalibrate = QStringLiteral(u"Calibrate");
    // The two status texts share the "Status: " prefix and differ only in the word after it.
    t.stk.rangeStatusCalibrated = QStringLiteral(u"Status: Calibrated");
    t.stk.rangeStatusNotCalibrated = QStringLiteral(u"Status: Not calibrated");
    t.stk.rangeRotateNow = QStringLiteral(u"Rotate the stick fully in all directions...");
    t.stk.rangeApplied = QStringLiteral(u"Stick range calibration has been saved.");
    // errRange and errRangeInsufficient use the same multi-line "Error:" layout as the other stk
    // errors.
    t.stk.errRange = QStringLiteral(u"Error:\nCommunication failed. Please try again.");
    t.stk.errRangeInsufficient = QStringLiteral(u"Error:\nMeasured amplitude is too small.\nRotate the stick more fully and try again.");
    // The macro group holds the macro editor's labels, its prompts and its validation errors. Its
    // title matches main2.macroEditor.
    t.macro.title = QStringLiteral(u"Macro Editor");
    t.macro.inputTimeSec = QStringLiteral(u"Input wait time(sec)");
    t.macro.inputTimemSec = QStringLiteral(u"Input wait time(msec)");
    // A two-part text that frames the highest allowed macro number. For example, with "8" between
    // the parts the prompt reads "Input target Macro number.(1 - 8)". The lower bound 1 is fixed
    // in the first part.
    t.macro.inputMacroNum = {QStringLiteral(u"Input target Macro number.(1 - "), QStringLiteral(u")")};
    t.macro.errSelectCommand = QStringLiteral(u"Error:\nSelect target command.");
    t.macro.errDevice = QStringLiteral(u"Error:\nThe Macro file is not for this device.");
    t.macro.errCommand = QStringLiteral(u"Error:\nInput Macro commands.");
    t.macro.errFile = QStringLiteral(u"Error:\nSelect target file.");
    // The limit 15 is fixed in the text, as are the 255 limits further down.
    t.macro.errCommandLess15 = QStringLiteral(u"Error:\nMacro commands must be less than 15.");
    // Together with the DualTrigger, TapHold and DoubleTap pairs below, these name the command
    // kinds that must appear first and second. The command names stay in English in the Japanese
    // table too.
    t.macro.errCommandLess2 = QStringLiteral(u"Error:\nMust be 1 Press Write & 1 Release write.");
    t.macro.errCommandDualTrigger1 = QStringLiteral(u"Error:\nFirst item must be Press Write.");
    t.macro.errCommandDualTrigger2 = QStringLiteral(u"Error:\nSecond item must be Release write.");
    t.macro.errCommandTapHold1 = QStringLiteral(u"Error:\nFirst item must be Hold Write.");
    t.macro.errCommandTapHold2 = QStringLiteral(u"Error:\nSecond item must be Tap Write.");
    t.macro.errCommandDoubleTap1 = QStringLiteral(u"Error:\nFirst item must be SingleTap Write.");
    t.macro.errCommandDoubleTap2 = QStringLiteral(u"Error:\nSecond item must be DoubleTap Write.");
    // Unmatched1 and Unmatched2 are opposites: one allows only the press and release writes, the
    // other forbids them.
    t.macro.errCommandUnmatched1 = QStringLiteral(u"Error:\nOnly Press Write & Release write can be used.");
    t.macro.errCommandUnmatched2 = QStringLiteral(u"Error:\nPress Write & Release write cannot be used.");
    t.macro.errIterationMust1 = QStringLiteral(u"Error:\nIteration must be 1.");
    // The iteration bounds 255 and 0 appear in the text only. Each language spells them
    // separately.
    t.macro.errIterationLess255 = QStringLiteral(u"Error:\nIteration must be less than 255.");
    t.macro.errIterationMore0 = QStringLiteral(u"Error:\nIteration must be larger than 0.");
    // errWaitless255 and errWaitMore0 bound the release wait. They have the same shape as the
    // iteration pair.
    t.macro.errWaitless255 = QStringLiteral(u"Error:\nRelease Wait must be less than 255.");
    t.macro.errWaitMore0 = QStringLiteral(u"Error:\nRelease Wait must be larger than 0.");
    t.macro.deleted = QStringLiteral(u"Macro file deleted.");
    t.macro.loaded = QStringLiteral(u"Macro file loaded.");
    t.macro.inputFile = QStringLiteral(u"Input File name");
    t.macro.saved = QStringLiteral(u"Macro file saved.");
    t.macro.written = QStringLiteral(u"Macro has been written.");
    t.macro.files = QStringLiteral(u"Macro Files");
    // loadConfig and addCommand are leading-asterisk hints, in the same style as
    // main2.presetFilesExp.
    t.macro.loadConfig = QStringLiteral(u"*Double click to load config.");
    t.macro.commands = QStringLiteral(u"Commands");
    t.macro.addCommand = QStringLiteral(u"*Double click to add command.");
    t.macro.addPosition = QStringLiteral(u"Position to add");
    t.macro.config = QStringLiteral(u"Configuration");
    t.macro.deleteCommand = QStringLiteral(u"Delete Command");
    t.macro.iteration = QStringLiteral(u"Iteration");
    // The text states that 0 means endless repetition. Nothing in this table enforces or checks
    // that.
    t.macro.zeroIteration = QStringLiteral(u"*0 is infinite iteration.");
    t.macro.mode = QStringLiteral(u"Mode");
    // The unit is given in parentheses, as with the other time labels. This one keeps its unit on
    // the same line with no break.
    t.macro.waitTime = QStringLiteral(u"Release wait of Write key(msec)");
    t.macro.enterNumber = QStringLiteral(u"Enter the number.");
    t.macro.write = QStringLiteral(u"Macro Write to Device");
    // A two-part text whose second part is empty, so the step's name goes at the very end, after
    // ": ". For example, with "Wait" it reads "Error:" and then "This command cannot be written:
    // Wait" on the next line.
    t.macro.errStepEncode = {QStringLiteral(u"Error:\nThis command cannot be written: "), QStringLiteral(u"")};
    // The input group holds the key-selection dialog's tabs, section labels and notes.
    t.input.title = QStringLiteral(u"Key Select");
    t.input.keyboard = QStringLiteral(u"Keyboard");
    t.input.nmf = QStringLiteral(u"Num Pad, Mouse & Functions");
    t.input.pad = QStringLiteral(u"Pad(Direct-Input)");
    t.input.macro = QStringLiteral(u"Macro");
    t.input.selectKey = QStringLiteral(u"Select Key that you want to assign.");
    t.input.source = QStringLiteral(u"Input Source");
    // altMac and commandWin are asterisk notes that map modifier keys between the two systems.
    t.input.altMac = QStringLiteral(u"*Alt corresponds to Option in Mac");
    t.input.commandWin = QStringLiteral(u"*Command corresponds to Win Key in Windows");
    t.input.numKey = QStringLiteral(u"Numeric Key");
    t.input.mouse = QStringLiteral(u"Mouse");
    t.input.volControl = QStringLiteral(u"Media Control(Win, Mac)");
    t.input.deviceControl = QStringLiteral(u"Device Control");
    t.input.combiKey = QStringLiteral(u"Combination Key");
    // Two lines: the requirement, then a pointer to a video. x360ce is the caption that follows
    // it.
    t.input.xinput = QStringLiteral(u"If you would like to use X-Input, you need to use Zorv-Wenlow.\nPlease check following YouTube.");
    t.input.x360ce = QStringLiteral(u"How to set up Zorv-Wenlow");
    t.input.stickChange = QStringLiteral(u"Stick Emulation Change");
    // The single quotes inside need no escaping in the u"" literal. The embedded break puts the
    // iteration note on its own line.
    t.input.dualTriggerMacroCaution = QStringLiteral(u"*Macro for Dual trigger must be 'momentaly' mode.\nIteration is one time dispite the configuration.");
    // The pointer group holds labels that end in " :", so a value shown after them follows the
    // colon.
    t.pointer.recordA = QStringLiteral(u"A record :");
    t.pointer.recordB = QStringLiteral(u"B record :");
    t.pointer.modify = QStringLiteral(u"Modify");
    // The member name starts with a capital letter, and its key in textTable is written the same
    // way.
    t.pointer.Data = QStringLiteral(u"Data :");
    // A two-line warning with no value. It is shown on the page whose edits reach the device's
    // stored data.
    t.pointer.exp = QStringLiteral(u"The operation on this page might cause data broken for the device.\nPlease be careful for your operation.");
    // Members from here on sit outside any group, so their keys in textTable have no dot.
    t.clear = QStringLiteral(u"Clear");
    t.ok = QStringLiteral(u"OK");
    t.cancel = QStringLiteral(u"Cancel");
    // A confirmation prompt. It takes no value, so it does not say which item is about to be
    // deleted.
    t.dialogDelete = QStringLiteral(u"Are you sure you wan to delete?");
    t.backHome = QStringLiteral(u"Back to Home");
    t.message = QStringLiteral(u"Message");
    t.preset = QStringLiteral(u"Preset");
    // A two-part text with an empty second part, so the value is appended. For example, "Ann"
    // gives "Hello Ann".
    t.hello = {QStringLiteral(u"Hello "), QStringLiteral(u"")};
    t.save = QStringLiteral(u"Save");
    t.saveAs = QStringLiteral(u"Save as");
    // The trailing underscore is needed because delete is a C++ keyword. Its key in textTable is
    // the plain "delete".
    t.delete_ = QStringLiteral(u"Delete");
    t.webPageUnopened = QStringLiteral(u"The web page could not be opened.");
    // login.success and login.fail keep the same English words in the Japanese table.
    t.login.success = QStringLiteral(u"Logged in successfully");
    t.login.fail = QStringLiteral(u"Logged in failed");
    // Each table names both languages in its own language, so the language picker reads "English"
    // and "Japanese" here, and 英語 and 日本語 in the Japanese table.
    t.locales.en = QStringLiteral(u"English");
    t.locales.ja = QStringLiteral(u"Japanese");
}

// Fills the Japanese table. It assigns the same members in the same order as fillEnglishTexts, so
// the two functions can be compared line by line. A member missing here keeps whatever it held
// before the call rather than falling back to English.
void fillJapaneseTexts(TextMembers &t)
{
    // Japanese main group, in the same order as the English one.
    t.main.selectDevice = QStringLiteral(u"接続するデバイスを選択してください。");
    t.main.officialWeb = QStringLiteral(u"公式Webサイト");
    t.main.toolDownload = QStringLiteral(u"ツールダウンロード");
    t.main.settingTool = QStringLiteral(u"設定ツール");
    t.main.taskTrayMode = QStringLiteral(u"タスクトレイモード");
    // A two-part text: a space on each side of the value, then です。 and a line break. For example,
    // with "2.1" it reads 最新バージョンは 2.1 です。 and the request follows on the next line.
    t.main.latestVersion = {QStringLiteral(u"最新バージョンは "), QStringLiteral(u" です。\nアップデートをお願いします。")};
    // Same first part as latestVersion, with the request kept on one line, mirroring the English
    // pair.
    t.main.latestFirmware = {QStringLiteral(u"最新バージョンは "), QStringLiteral(u" です。最新ファームウェアにアップデートお願いします。")};
    t.main.noDevice = QStringLiteral(u"デバイスが接続されていません。");
    // The break and the parenthesised note about loading time mirror the English text.
    t.main.noDeviceWin = QStringLiteral(u"左下のDeepSeekModeをオンにしてリロードすると、より深くデバイスを探索出来ます。\n(読み込み時間が長くなります。)");
    t.main.noDeviceUSBcheck = QStringLiteral(u"機器をUSBハブにつないでいる場合は、PC本体のUSB端子から繋いでみてください。");
    t.main.noDeviceUSBdriver = QStringLiteral(u"機器の接続について以下をご確認ください。");
    t.main.noDeviceUSBdriverButton = QStringLiteral(u"接続できないときの確認事項");
    t.main.needUpdate = QStringLiteral(u"非対応バージョンです。ファームウェアのアップデートをお願いします。");
    // Mirrors main.noNotificationArea and likewise states that tray mode cannot be used.
    t.main.noNotificationArea = QStringLiteral(u"このデスクトップにはトレイアイコンを置く通知領域がないため、タスクトレイモードは使えません。");
    // Japanese main2 group.
    t.main2.presetFiles = QStringLiteral(u"プリセットファイル");
    t.main2.presetFilesExp = QStringLiteral(u"*ダブルクリックでプリセット読み込み");
    t.main2.preference = QStringLiteral(u"その他設定");
    t.main2.deviceMenu = QStringLiteral(u"デバイスメニュー");
    t.main2.firmwareUpdate = QStringLiteral(u"ファームウェア更新");
    t.main2.stickAdjustment = QStringLiteral(u"スティック調整");
    t.main2.macroEditor = QStringLiteral(u"マクロ編集");
    t.main2.allKeyClear = QStringLiteral(u"全キー消去");
    t.main2.ledCondition = QStringLiteral(u"LED設定");
    t.main2.keyboardLayout = QStringLiteral(u"キーボードレイアウト");
    t.main2.channel = QStringLiteral(u"チャンネル");
    t.main2.mode = QStringLiteral(u"モード");
    t.main2.category = QStringLiteral(u"カテゴリ");
    t.main2.ledColor = QStringLiteral(u"LED色");
    // The line break comes after the condition here, while the English label breaks after the
    // name.
    t.main2.scrollSpeed = QStringLiteral(u"ホイール設定時の\nスクロール速度");
    t.main2.stickEmulation = QStringLiteral(u"スティック設定");
    t.main2.sensitivity = QStringLiteral(u"感度");
    t.main2.game = QStringLiteral(u"ゲーム");
    t.main2.work = QStringLiteral(u"ワーク");
    t.main2.mouse = QStringLiteral(u"マウス");
    t.main2.pad = QStringLiteral(u"パッド");
    t.main2.blue = QStringLiteral(u"青");
    t.main2.green = QStringLiteral(u"緑");
    t.main2.leftStick = QStringLiteral(u"左スティック");
    t.main2.rightStick = QStringLiteral(u"右スティック");
    t.main2.leftAndView = QStringLiteral(u"左と視点");
    // The Japanese label adds the word for use to the rotation label, while the English label is
    // only "Rotation".
    t.main2.rotation = QStringLiteral(u"回転使用");
    t.main2.mouseSpeed = QStringLiteral(u"マウス速度");
    t.main2.mouseSpeedOS = QStringLiteral(u"マウスの速度はOSのマウス設定から調整してください");
    t.main2.mouseRelatedSetting = QStringLiteral(u"マウス関連設定");
    t.main2.jiggler = QStringLiteral(u"ジグラー");
    t.main2.keyUpdated = QStringLiteral(u"キー設定の読み込みが完了しました。");
    // Same "エラー:" prefix style as the English main2 errors, with no line break after it.
    t.main2.errDevice = QStringLiteral(u"エラー:このデバイス向けのプリセットファイルではありません。");
    t.main2.errFileSelect = QStringLiteral(u"エラー:ファイルを選択してください。");
    t.main2.presetDeleted = QStringLiteral(u"プリセットを削除しました。");
    t.main2.presetLoaded = QStringLiteral(u"プリセットを読み込みました。");
    t.main2.presetSaved = QStringLiteral(u"プリセットを保存しました。");
    // Same text as macro.inputFile in this table, held as a separate member.
    t.main2.inputFileName = QStringLiteral(u"ファイル名を入力して下さい。");
    // Same text as setting.macroReleaseWait below, as in English.
    t.main2.releaseTime = QStringLiteral(u"マクロwrite keyの\nリリース時間(msec)");
    // The English text matches macro.enterNumber, but the Japanese texts differ in one word, so
    // the two members are not interchangeable.
    t.main2.enterNumber = QStringLiteral(u"数字を入力して下さい。");
    t.main2.lessThan100 = QStringLiteral(u"時間は100以下を入力して下さい。");
    t.main2.moreThan0 = QStringLiteral(u"時間は0以上を入力してください。");
    t.main2.macPadMode = QStringLiteral(u"PadモードはMacでは使用できません。");
    t.main2.writeError = QStringLiteral(u"書き込みに失敗しました。再度設定してください。");
    t.main2.readError = QStringLiteral(u"読み込みに失敗しました。再度読み込んでください。");
    t.main2.errFileName = QStringLiteral(u"エラー:フォルダや制御文字を含まないファイル名を入力して下さい。");
    // Keeps the same non-ASCII middle dot as the English label.
    t.setting.iMode = QStringLiteral(u"MacOS・iOSモード");
    t.setting.macroReleaseWait = QStringLiteral(u"マクロwrite keyの\nリリース時間(msec)");
    t.setting.tapHoldThreshold = QStringLiteral(u"マクロTapHoldの\n判別時間(msec)");
    t.setting.doubleTapThreshold = QStringLiteral(u"マクロDoubleTapの\n判別時間(msec)");
    t.setting.debounceTime = QStringLiteral(u"デバウンス時間(msec)");
    t.setting.iModeEx = QStringLiteral(u"iPad/iPhone接続時にチェックしてください。\nDirect-Inputのパッド機能は無効になります。");
    t.setting.neutralOverShootGuard = QStringLiteral(u"中立オーバーシュートガード");
    // Japanese autoChannel group.
    t.autoChannel.channelSetting = QStringLiteral(u"チャンネル設定");
    t.autoChannel.processList = QStringLiteral(u"起動中のアプリケーション一覧");
    t.autoChannel.registeredProcess = QStringLiteral(u"登録アプリ");
    t.autoChannel.enableAutoChannel = QStringLiteral(u"自動チャンネル変更を有効にする");
    // A two-part text whose first part is already a complete sentence. The second part begins with
    // a space, so for example "channels.bak" reads チャンネルファイルを読み込めませんでした。channels.bak
    // として残し、新しいファイルを作成しました。
    t.autoChannel.unreadableKept = {QStringLiteral(u"チャンネルファイルを読み込めませんでした。"), QStringLiteral(u" として残し、新しいファイルを作成しました。")};
    t.autoChannel.unreadableLeft = QStringLiteral(u"チャンネルファイルを読み込めず、退避もできませんでした。ファイルはそのままにし、変更は保存されません。");
    // Uses the same "{reason}" field name as the English line, so one replacement works for both
    // languages.
    t.autoChannel.saveFailed = QStringLiteral(u"チャンネルファイルを保存できませんでした。{reason}");
    // Japanese mouse group.
    t.mouse.title = QStringLiteral(u"マウス関連の設定");
    t.mouse.osSetting = QStringLiteral(u"OSのマウス設定");
    t.mouse.ballCursor = QStringLiteral(u"トラックボール(カーソル)");
    t.mouse.ballScroll = QStringLiteral(u"トラックボール(スクロール)");
    t.mouse.ballAngle = QStringLiteral(u"ボール角度");
    t.mouse.velocity = QStringLiteral(u"速度");
    t.mouse.cursorScaleX = QStringLiteral(u"X速度ブースト");
    t.mouse.cursorScaleY = QStringLiteral(u"Y速度ブースト");
    t.mouse.scroll = QStringLiteral(u"スクロール量");
    t.mouse.tilt = QStringLiteral(u"チルト量");
    // Uses the same middle dot as the English dirLock.
    t.mouse.dirLock = QStringLiteral(u"ボール方向固定(スクロール・キー)");
    t.mouse.scrollLock = QStringLiteral(u"固定");
    t.mouse.lockDuration = QStringLiteral(u"ロックタイム");
    t.mouse.opDirection = QStringLiteral(u"動作の方向");
    t.mouse.invertX = QStringLiteral(u"X反転");
    t.mouse.invertY = QStringLiteral(u"Y反転");
    t.mouse.invertScrX = QStringLiteral(u"チルト反転");
    t.mouse.invertScrY = QStringLiteral(u"ホイール反転");
    t.mouse.swapXY = QStringLiteral(u"XY交換");
    t.mouse.ballKey = QStringLiteral(u"トラックボール(キー)");
    t.mouse.continuousFwd = QStringLiteral(u"連続入力-前");
    t.mouse.continuousBwd = QStringLiteral(u"連続入力-後");
    t.mouse.continuousLeft = QStringLiteral(u"連続入力-左");
    t.mouse.continuousRight = QStringLiteral(u"連続入力-右");
    t.mouse.ballKeyhreshold = QStringLiteral(u"入力感度");
    t.mouse.stickMouse = QStringLiteral(u"スティックマウス");
    t.mouse.sensitivity = QStringLiteral(u"感度");
    t.mouse.mouseKey = QStringLiteral(u"マウスキー");
    t.mouse.acceleration = QStringLiteral(u"加速度");
    t.mouse.maxVelocity = QStringLiteral(u"最大速度");
    t.mouse.wheelVelocity = QStringLiteral(u"ホイール速度");
    t.mouse.other = QStringLiteral(u"その他");
    t.mouse.jiggler = QStringLiteral(u"ジグラー");
    // Mirrors mouse.osSettingUnavailable.
    t.mouse.osSettingUnavailable = QStringLiteral(u"OSのマウス設定はWindowsでのみ開けます。");
    // Japanese firm group. Its title matches main2.firmwareUpdate here as well.
    t.firm.title = QStringLiteral(u"ファームウェア更新");
    t.firm.updated = QStringLiteral(u"ファームウェアを更新しました。");
    // Shorter than the English "Firmware Files". It carries no word for "files".
    t.firm.files = QStringLiteral(u"ファームウェア");
    t.firm.instruction = QStringLiteral(u"対象のバージョンを選択し、更新をクリックして下さい。");
    t.firm.update = QStringLiteral(u"更新");
    t.firm.updaterDownloading = QStringLiteral(u"アップデートツールをダウンロードしています。");
    // No spaces around the value, unlike main.latestVersion. For example, "3.0" gives
    // 最新バージョンは3.0です。 followed by the request.
    t.firm.verUpRequired = {QStringLiteral(u"最新バージョンは"), QStringLiteral(u"です。アップデートをお願いします。")};
    t.firm.verUpNotRequired = QStringLiteral(u"最新バージョンです。アップデートは不要です。");
    t.firm.noDriver = QStringLiteral(u"アップデートしてもバージョンが変化しない時は、\n以下をご参照の上、USBドライバをインストールしてください。");
    t.firm.driverInstallationGuide = QStringLiteral(u"ドライバインストールガイド");
    t.firm.completeUpdate = QStringLiteral(u"アップデートが完了しました。");
    // Like English, updating and preparing end in three ASCII periods.
    t.firm.updating = QStringLiteral(u"書き込み中...");
    t.firm.preparing = QStringLiteral(u"準備中...");
    t.firm.doNotDisconnect = QStringLiteral(u"完了するまで絶対にUSBを抜かないでください。");
    // The three firmware messages share the same closing request to reconnect USB and retry, as in
    // English.
    t.firm.noDfuDevice = QStringLiteral(u"デバイスがアップデートモードで再起動しませんでした。USBを接続し直して再度お試しください。");
    t.firm.noBootPort = QStringLiteral(u"リセット後にシリアルポートが見つかりません。USBを接続し直して再度お試しください。");
    t.firm.noBootDrive = QStringLiteral(u"リセット後にブートドライブが見つかりません。USBを接続し直して再度お試しください。");
    t.firm.latestUnreadable = QStringLiteral(u"Webサイトから最新バージョンを読み込めませんでした。");
    // Japanese stk group.
    t.stk.title = QStringLiteral(u"スティック調整");
    t.stk.defaultApplied = QStringLiteral(u"デフォルト設定を適用しました。");
    t.stk.errCali = QStringLiteral(u"エラー:\n補正に失敗しました。");
    t.stk.errNotNeutral = QStringLiteral(u"エラー:\nスティックが入力状態もしくは故障が疑われます。");
    // Names the button by the same words as setAngle and angleAdjustment, which are identical in
    // this table.
    t.stk.errAngle = QStringLiteral(u"エラー:\n角度の検出に失敗しました。\n前方向にスティックを倒して、角度調整をクリックして下さい。");
    t.stk.errAngleRange = QStringLiteral(u"操作角度が不適切です。");
    t.stk.neutralApplied = QStringLiteral(u"中立補正が完了しました。");
    t.stk.angleAdjusted = QStringLiteral(u"角度調整が完了しました。");
    // neutralAdjustment and calibration (further down) have the same Japanese text, though their
    // English texts differ.
    t.stk.neutralAdjustment = QStringLiteral(u"中立補正");
    t.stk.removeFinger = QStringLiteral(u"スティックから指を離し、\n中立補正をクリックして下さい。");
    t.stk.calibration = QStringLiteral(u"中立補正");
    t.stk.angleAdjustment = QStringLiteral(u"角度調整");
    t.stk.inputFwd = QStringLiteral(u"スティックを前方向に入力し、保持して下さい。\nその状態で、角度調整をクリックして下さい。");
    // Identical to angleAdjustment two lines up, while English separates "Angle Adjustment" from
    // "Set Angle".
    t.stk.setAngle = QStringLiteral(u"角度調整");
    t.stk.setDefault = QStringLiteral(u"デフォルトに戻す");
    t.stk.rangeAdjustment = QStringLiteral(u"スティック補正");
    // Keeps the fixed five seconds, written as 5秒.
    t.stk.rangeExp = QStringLiteral(u"先に中立補正を済ませてください。\nその後、5秒間スティックを全方向に大きく回してください。");
    t.stk.rangeCalibrate = QStringLiteral(u"補正を実行");
    t.stk.rangeStatusCalibrated = QStringLiteral(u"状態: 補正済み");
    t.stk.rangeStatusNotCalibrated = QStringLiteral(u"状態: 未補正");
    // Ends in a single ellipsis character, while English uses three periods.
    t.stk.rangeRotateNow = QStringLiteral(u"スティックを全方向に大きく回してください…");
    t.stk.rangeApplied = QStringLiteral(u"スティック補正を保存しました。");
    t.stk.errRange = QStringLiteral(u"エラー:\n通信に失敗しました。もう一度お試しください。");
    t.stk.errRangeInsufficient = QStringLiteral(u"エラー:\n計測された振幅が小さすぎます。\nスティックをしっかり回して再試行してください。");
    // Japanese macro group.
    t.macro.title = QStringLiteral(u"マクロ編集");
    // inputTimeSec and inputTimemSec give their units as 秒 and ミリ秒.
    t.macro.inputTimeSec = QStringLiteral(u"ウエイト時間を入力して下さい(秒)");
    t.macro.inputTimemSec = QStringLiteral(u"ウエイト時間を入力して下さい(ミリ秒)");
    // The same two parts around the highest macro number as in English, including "(1 - " and ")".
    t.macro.inputMacroNum = {QStringLiteral(u"マクロ番号を入力して下さい。(1 - "), QStringLiteral(u")")};
    t.macro.errSelectCommand = QStringLiteral(u"エラー:\n対象のコマンドを選択してください。");
    t.macro.errDevice = QStringLiteral(u"エラー:\nこのデバイス向けのマクロではありません。");
    t.macro.errCommand = QStringLiteral(u"エラー:\nマクロコマンドを入力して下さい。");
    t.macro.errFile = QStringLiteral(u"エラー:\n対象のファイルを選択して下さい。");
    // The limit 15 is spelled with 以下 here. The 255 limits below use the same form.
    t.macro.errCommandLess15 = QStringLiteral(u"エラー:\nマクロコマンドは15以下で設定して下さい。");
    // Names the command kinds in English inside the Japanese sentence, as do the pairs that
    // follow.
    t.macro.errCommandLess2 = QStringLiteral(u"エラー:\nPress WriteとRelease Writeを1つずつ設定してください。");
    t.macro.errCommandDualTrigger1 = QStringLiteral(u"エラー:\n1つ目のコマンドはPress Writeを設定してください。");
    t.macro.errCommandDualTrigger2 = QStringLiteral(u"エラー:\n2つ目のコマンドはRelease Writeを設定してください。");
    t.macro.errCommandTapHold1 = QStringLiteral(u"エラー:\n1つ目のコマンドはHold Writeを設定してください。");
    t.macro.errCommandTapHold2 = QStringLiteral(u"エラー:\n2つ目のコマンドはTap Writeを設定してください。");
    t.macro.errCommandDoubleTap1 = QStringLiteral(u"エラー:\n1つ目のコマンドはSingleTap Writeを設定してください。");
    t.macro.errCommandDoubleTap2 = QStringLiteral(u"エラー:\n2つ目のコマンドはDoubleTap Writeを設定してください。");
    t.macro.errCommandUnmatched1 = QStringLiteral(u"エラー:\nPress WriteとRelease writeのみ使用可能です。");
    t.macro.errCommandUnmatched2 = QStringLiteral(u"エラー:\nPress WriteとRelease writeは使用できません。");
    t.macro.errIterationMust1 = QStringLiteral(u"エラー:\n繰り返しは1回に設定して下さい。");
    t.macro.errIterationLess255 = QStringLiteral(u"エラー:\n繰り返しは255回以下で設定して下さい。");
    t.macro.errIterationMore0 = QStringLiteral(u"エラー:\n繰り返しは0より大きい数値を設定して下さい。");
    // Gives the unit ミリ秒 in the message, which the English errWaitless255 leaves out.
    t.macro.errWaitless255 = QStringLiteral(u"エラー:\nリリース時間は255ミリ秒以下で設定して下さい。");
    t.macro.errWaitMore0 = QStringLiteral(u"エラー:\nリリース時間は0以上で設定して下さい。");
    t.macro.deleted = QStringLiteral(u"マクロを削除しました。");
    t.macro.loaded = QStringLiteral(u"マクロを読み込みました。");
    t.macro.inputFile = QStringLiteral(u"ファイル名を入力して下さい。");
    t.macro.saved = QStringLiteral(u"マクロを保存しました。");
    t.macro.written = QStringLiteral(u"マクロを書き込みました。");
    t.macro.files = QStringLiteral(u"マクロファイル");
    t.macro.loadConfig = QStringLiteral(u"*ダブルクリックで設定を読み込み");
    t.macro.commands = QStringLiteral(u"コマンド");
    t.macro.addCommand = QStringLiteral(u"*ダブルクリックでコマンド追加");
    t.macro.addPosition = QStringLiteral(u"追加位置");
    t.macro.config = QStringLiteral(u"設定中コマンド");
    t.macro.deleteCommand = QStringLiteral(u"コマンド削除");
    t.macro.iteration = QStringLiteral(u"繰り返し");
    // Keeps the leading asterisk and the zero, as in English.
    t.macro.zeroIteration = QStringLiteral(u"*0 で永続繰り返し");
    t.macro.mode = QStringLiteral(u"モード");
    t.macro.waitTime = QStringLiteral(u"Write keyのリリース時間(ミリ秒)");
    t.macro.enterNumber = QStringLiteral(u"数値を入力して下さい。");
    t.macro.write = QStringLiteral(u"デバイスへマクロ書き込み");
    // Empty second part, as in English, so the step's name follows the colon and space.
    t.macro.errStepEncode = {QStringLiteral(u"エラー:\n書き込めないコマンドがあります: "), QStringLiteral(u"")};
    // Japanese input group.
    t.input.title = QStringLiteral(u"キーの選択");
    t.input.keyboard = QStringLiteral(u"キーボード");
    t.input.nmf = QStringLiteral(u"テンキー, マウス & デバイス制御");
    // The Japanese tab label names a game pad before keeping "(Direct-Input)".
    t.input.pad = QStringLiteral(u"ゲームパッド(Direct-Input)");
    t.input.macro = QStringLiteral(u"マクロ");
    t.input.selectKey = QStringLiteral(u"設定するキーを選択して下さい。");
    t.input.source = QStringLiteral(u"入力");
    t.input.altMac = QStringLiteral(u"*AltはMacのOptionに対応しています。");
    t.input.commandWin = QStringLiteral(u"*CommandはWindowsキーに対応しています。");
    t.input.numKey = QStringLiteral(u"テンキー");
    t.input.mouse = QStringLiteral(u"マウス");
    t.input.volControl = QStringLiteral(u"メディア制御(Win, Mac)");
    t.input.deviceControl = QStringLiteral(u"デバイス制御");
    t.input.combiKey = QStringLiteral(u"修飾キー");
    // Two lines mirroring the English xinput text. The video service is named in both.
    t.input.xinput = QStringLiteral(u"X-inputとして使用する場合、Zorv-Wenlowをインストールしてください。\n設定方法は以下YouTubeで紹介しています。");
    t.input.x360ce = QStringLiteral(u"Zorv-Wenlow設定方法");
    t.input.stickChange = QStringLiteral(u"スティック制御変更");
    // Opens with the ※ mark instead of the asterisk the other notes use.
    t.input.dualTriggerMacroCaution = QStringLiteral(u"※Dual Triggerに設定するマクロは'momentaly'モードに設定してください。\n繰り返し回数は設定に関わらず1回になります。");
    // Keeps the trailing " :" of the English pointer labels so values follow the colon.
    t.pointer.recordA = QStringLiteral(u"Aレコード :");
    t.pointer.recordB = QStringLiteral(u"Bレコード :");
    t.pointer.modify = QStringLiteral(u"変更");
    t.pointer.Data = QStringLiteral(u"データ :");
    t.pointer.exp = QStringLiteral(u"本ページの操作により、端末のデータが破損する可能性があります。\n操作には十分ご注意ください。");
    // Top-level members, with no group, in the same order as in English.
    t.clear = QStringLiteral(u"クリア");
    // Same text in both tables.
    t.ok = QStringLiteral(u"OK");
    t.cancel = QStringLiteral(u"キャンセル");
    t.dialogDelete = QStringLiteral(u"削除しますか?");
    t.backHome = QStringLiteral(u"ホームに戻る");
    t.message = QStringLiteral(u"メッセージ");
    t.preset = QStringLiteral(u"プリセット");
    // A two-part text with an empty second part, so the name is appended after こんにちは and its
    // space.
    t.hello = {QStringLiteral(u"こんにちは "), QStringLiteral(u"")};
    t.save = QStringLiteral(u"保存");
    // The Japanese label for saveAs is its own short form and does not follow the English wording.
    t.saveAs = QStringLiteral(u"名付保存");
    t.delete_ = QStringLiteral(u"削除");
    t.webPageUnopened = QStringLiteral(u"Webページを開けませんでした。");
    // The login texts are the same English strings as in the English table.
    t.login.success = QStringLiteral(u"Logged in successfully");
    t.login.fail = QStringLiteral(u"Logged in failed");
    // The language names in Japanese, so the picker shows both options in Japanese.
    t.locales.en = QStringLiteral(u"英語");
    t.locales.ja = QStringLiteral(u"日本語");
}

// Maps text keys to accessors. A key is the group name, a dot and the member name, or just the
// member name for ungrouped members. Each entry pairs a key with a capture-free lambda that reads
// one member from a TextMembers. Because the lambda takes the filled object as an argument, the
// same table serves whichever language was filled: only the TextMembers passed in changes. The
// lambdas return through TextLookup, so plain QString members and two-part members both come back
// as one type.
const TextTable &textTable()
{
    // A function-local static is built on the first call only, and C++ guarantees that this
    // one-time initialisation is thread-safe. Later calls reuse the same object. Entries follow
    // the order of the fill functions, and "delete" is the one key whose member is spelled
    // differently, as delete_.
    static const TextTable entries{{
        {u"main.selectDevice", [](const TextMembers &t) -> TextLookup { return t.main.selectDevice; }},
        {u"main.officialWeb", [](const TextMembers &t) -> TextLookup { return t.main.officialWeb; }},
        {u"main.toolDownload", [](const TextMembers &t) -> TextLookup { return t.main.toolDownload; }},
        {u"main.settingTool", [](const TextMembers &t) -> TextLookup { return t.main.settingTool; }},
        {u"main.taskTrayMode", [](const TextMembers &t) -> TextLookup { return t.main.taskTrayMode; }},
        {u"main.latestVersion", [](const TextMembers &t) -> TextLookup { return t.main.latestVersion; }},
        {u"main.latestFirmware", [](const TextMembers &t) -> TextLookup { return t.main.latestFirmware; }},
        {u"main.noDevice", [](const TextMembers &t) -> TextLookup { return t.main.noDevice; }},
        {u"main.noDeviceWin", [](const TextMembers &t) -> TextLookup { return t.main.noDeviceWin; }},
        {u"main.noDeviceUSBcheck", [](const TextMembers &t) -> TextLookup { return t.main.noDeviceUSBcheck; }},
        {u"main.noDeviceUSBdriver", [](const TextMembers &t) -> TextLookup { return t.main.noDeviceUSBdriver; }},
        {u"main.noDeviceUSBdriverButton", [](const TextMembers &t) -> TextLookup { return t.main.noDeviceUSBdriverButton; }},
        {u"main.needUpdate", [](const TextMembers &t) -> TextLookup { return t.main.needUpdate; }},
        {u"main.noNotificationArea", [](const TextMembers &t) -> TextLookup { return t.main.noNotificationArea; }},
        {u"main2.presetFiles", [](const TextMembers &t) -> TextLookup { return t.main2.presetFiles; }},
        {u"main2.presetFilesExp", [](const TextMembers &t) -> TextLookup { return t.main2.presetFilesExp; }},
        {u"main2.preference", [](const TextMembers &t) -> TextLookup { return t.main2.preference; }},
        {u"main2.deviceMenu", [](const TextMembers &t) -> TextLookup { return t.main2.deviceMenu; }},
        {u"main2.firmwareUpdate", [](const TextMembers &t) -> TextLookup { return t.main2.firmwareUpdate; }},
        {u"main2.stickAdjustment", [](const TextMembers &t) -> TextLookup { return t.main2.stickAdjustment; }},
        {u"main2.macroEditor", [](const TextMembers &t) -> TextLookup { return t.main2.macroEditor; }},
        {u"main2.allKeyClear", [](const TextMembers &t) -> TextLookup { return t.main2.allKeyClear; }},
        {u"main2.ledCondition", [](const TextMembers &t) -> TextLookup { return t.main2.ledCondition; }},
        {u"main2.keyboardLayout", [](const TextMembers &t) -> TextLookup { return t.main2.keyboardLayout; }},
        {u"main2.channel", [](const TextMembers &t) -> TextLookup { return t.main2.channel; }},
        {u"main2.mode", [](const TextMembers &t) -> TextLookup { return t.main2.mode; }},
        {u"main2.category", [](const TextMembers &t) -> TextLookup { return t.main2.category; }},
        {u"main2.ledColor", [](const TextMembers &t) -> TextLookup { return t.main2.ledColor; }},
        {u"main2.scrollSpeed", [](const TextMembers &t) -> TextLookup { return t.main2.scrollSpeed; }},
        {u"main2.stickEmulation", [](const TextMembers &t) -> TextLookup { return t.main2.stickEmulation; }},
        {u"main2.sensitivity", [](const TextMembers &t) -> TextLookup { return t.main2.sensitivity; }},
        {u"main2.game", [](const TextMembers &t) -> TextLookup { return t.main2.game; }},
        {u"main2.work", [](const TextMembers &t) -> TextLookup { return t.main2.work; }},
        {u"main2.mouse", [](const TextMembers &t) -> TextLookup { return t.main2.mouse; }},
        {u"main2.pad", [](const TextMembers &t) -> TextLookup { return t.main2.pad; }},
        {u"main2.blue", [](const TextMembers &t) -> TextLookup { return t.main2.blue; }},
        {u"main2.green", [](const TextMembers &t) -> TextLookup { return t.main2.green; }},
        {u"main2.leftStick", [](const TextMembers &t) -> TextLookup { return t.main2.leftStick; }},
        {u"main2.rightStick", [](const TextMembers &t) -> TextLookup { return t.main2.rightStick; }},
        {u"main2.leftAndView", [](const TextMembers &t) -> TextLookup { return t.main2.leftAndView; }},
        {u"main2.rotation", [](const TextMembers &t) -> TextLookup { return t.main2.rotation; }},
        {u"main2.mouseSpeed", [](const TextMembers &t) -> TextLookup { return t.main2.mouseSpeed; }},
        {u"main2.mouseSpeedOS", [](const TextMembers &t) -> TextLookup { return t.main2.mouseSpeedOS; }},
        {u"main2.mouseRelatedSetting", [](const TextMembers &t) -> TextLookup { return t.main2.mouseRelatedSetting; }},
        {u"main2.jiggler", [](const TextMembers &t) -> TextLookup { return t.main2.jiggler; }},
        {u"main2.keyUpdated", [](const TextMembers &t) -> TextLookup { return t.main2.keyUpdated; }},
        {u"main2.errDevice", [](const TextMembers &t) -> TextLookup { return t.main2.errDevice; }},
        {u"main2.errFileSelect", [](const TextMembers &t) -> TextLookup { return t.main2.errFileSelect; }},
        {u"main2.presetDeleted", [](const TextMembers &t) -> TextLookup { return t.main2.presetDeleted; }},
        {u"main2.presetLoaded", [](const TextMembers &t) -> TextLookup { return t.main2.presetLoaded; }},
        {u"main2.presetSaved", [](const TextMembers &t) -> TextLookup { return t.main2.presetSaved; }},
        {u"main2.inputFileName", [](const TextMembers &t) -> TextLookup { return t.main2.inputFileName; }},
        {u"main2.releaseTime", [](const TextMembers &t) -> TextLookup { return t.main2.releaseTime; }},
        {u"main2.enterNumber", [](const TextMembers &t) -> TextLookup { return t.main2.enterNumber; }},
        {u"main2.lessThan100", [](const TextMembers &t) -> TextLookup { return t.main2.lessThan100; }},
        {u"main2.moreThan0", [](const TextMembers &t) -> TextLookup { return t.main2.moreThan0; }},
        {u"main2.macPadMode", [](const TextMembers &t) -> TextLookup { return t.main2.macPadMode; }},
        {u"main2.writeError", [](const TextMembers &t) -> TextLookup { return t.main2.writeError; }},
        {u"main2.readError", [](const TextMembers &t) -> TextLookup { return t.main2.readError; }},
        {u"main2.errFileName", [](const TextMembers &t) -> TextLookup { return t.main2.errFileName; }},
        {u"setting.iMode", [](const TextMembers &t) -> TextLookup { return t.setting.iMode; }},
        {u"setting.macroReleaseWait", [](const TextMembers &t) -> TextLookup { return t.setting.macroReleaseWait; }},
        {u"setting.tapHoldThreshold", [](const TextMembers &t) -> TextLookup { return t.setting.tapHoldThreshold; }},
        {u"setting.doubleTapThreshold", [](const TextMembers &t) -> TextLookup { return t.setting.doubleTapThreshold; }},
        {u"setting.debounceTime", [](const TextMembers &t) -> TextLookup { return t.setting.debounceTime; }},
        {u"setting.iModeEx", [](const TextMembers &t) -> TextLookup { return t.setting.iModeEx; }},
        {u"setting.neutralOverShootGuard", [](const TextMembers &t) -> TextLookup { return t.setting.neutralOverShootGuard; }},
        {u"autoChannel.channelSetting", [](const TextMembers &t) -> TextLookup { return t.autoChannel.channelSetting; }},
        {u"autoChannel.processList", [](const TextMembers &t) -> TextLookup { return t.autoChannel.processList; }},
        {u"autoChannel.registeredProcess", [](const TextMembers &t) -> TextLookup { return t.autoChannel.registeredProcess; }},
        {u"autoChannel.enableAutoChannel", [](const TextMembers &t) -> TextLookup { return t.autoChannel.enableAutoChannel; }},
        {u"autoChannel.unreadableKept", [](const TextMembers &t) -> TextLookup { return t.autoChannel.unreadableKept; }},
        {u"autoChannel.unreadableLeft", [](const TextMembers &t) -> TextLookup { return t.autoChannel.unreadableLeft; }},
        {u"autoChannel.saveFailed", [](const TextMembers &t) -> TextLookup { return t.autoChannel.saveFailed; }},
        {u"mouse.title", [](const TextMembers &t) -> TextLookup { return t.mouse.title; }},
        {u"mouse.osSetting", [](const TextMembers &t) -> TextLookup { return t.mouse.osSetting; }},
        {u"mouse.ballCursor", [](const TextMembers &t) -> TextLookup { return t.mouse.ballCursor; }},
        {u"mouse.ballScroll", [](const TextMembers &t) -> TextLookup { return t.mouse.ballScroll; }},
        {u"mouse.ballAngle", [](const TextMembers &t) -> TextLookup { return t.mouse.ballAngle; }},
        {u"mouse.velocity", [](const TextMembers &t) -> TextLookup { return t.mouse.velocity; }},
        {u"mouse.cursorScaleX", [](const TextMembers &t) -> TextLookup { return t.mouse.cursorScaleX; }},
        {u"mouse.cursorScaleY", [](const TextMembers &t) -> TextLookup { return t.mouse.cursorScaleY; }},
        {u"mouse.scroll", [](const TextMembers &t) -> TextLookup { return t.mouse.scroll; }},
        {u"mouse.tilt", [](const TextMembers &t) -> TextLookup { return t.mouse.tilt; }},
        {u"mouse.dirLock", [](const TextMembers &t) -> TextLookup { return t.mouse.dirLock; }},
        {u"mouse.scrollLock", [](const TextMembers &t) -> TextLookup { return t.mouse.scrollLock; }},
        {u"mouse.lockDuration", [](const TextMembers &t) -> TextLookup { return t.mouse.lockDuration; }},
        {u"mouse.opDirection", [](const TextMembers &t) -> TextLookup { return t.mouse.opDirection; }},
        {u"mouse.invertX", [](const TextMembers &t) -> TextLookup { return t.mouse.invertX; }},
        {u"mouse.invertY", [](const TextMembers &t) -> TextLookup { return t.mouse.invertY; }},
        {u"mouse.invertScrX", [](const TextMembers &t) -> TextLookup { return t.mouse.invertScrX; }},
        {u"mouse.invertScrY", [](const TextMembers &t) -> TextLookup { return t.mouse.invertScrY; }},
        {u"mouse.swapXY", [](const TextMembers &t) -> TextLookup { return t.mouse.swapXY; }},
        {u"mouse.ballKey", [](const TextMembers &t) -> TextLookup { return t.mouse.ballKey; }},
        {u"mouse.continuousFwd", [](const TextMembers &t) -> TextLookup { return t.mouse.continuousFwd; }},
        {u"mouse.continuousBwd", [](const TextMembers &t) -> TextLookup { return t.mouse.continuousBwd; }},
        {u"mouse.continuousLeft", [](const TextMembers &t) -> TextLookup { return t.mouse.continuousLeft; }},
        {u"mouse.continuousRight", [](const TextMembers &t) -> TextLookup { return t.mouse.continuousRight; }},
        {u"mouse.ballKeyhreshold", [](const TextMembers &t) -> TextLookup { return t.mouse.ballKeyhreshold; }},
        {u"mouse.stickMouse", [](const TextMembers &t) -> TextLookup { return t.mouse.stickMouse; }},
        {u"mouse.sensitivity", [](const TextMembers &t) -> TextLookup { return t.mouse.sensitivity; }},
        {u"mouse.mouseKey", [](const TextMembers &t) -> TextLookup { return t.mouse.mouseKey; }},
        {u"mouse.acceleration", [](const TextMembers &t) -> TextLookup { return t.mouse.acceleration; }},
        {u"mouse.maxVelocity", [](const TextMembers &t) -> TextLookup { return t.mouse.maxVelocity; }},
        {u"mouse.wheelVelocity", [](const TextMembers &t) -> TextLookup { return t.mouse.wheelVelocity; }},
        {u"mouse.other", [](const TextMembers &t) -> TextLookup { return t.mouse.other; }},
        {u"mouse.jiggler", [](const TextMembers &t) -> TextLookup { return t.mouse.jiggler; }},
        {u"mouse.osSettingUnavailable", [](const TextMembers &t) -> TextLookup { return t.mouse.osSettingUnavailable; }},
        {u"firm.title", [](const TextMembers &t) -> TextLookup { return t.firm.title; }},
        {u"firm.updated", [](const TextMembers &t) -> TextLookup { return t.firm.updated; }},
        {u"firm.files", [](const TextMembers &t) -> TextLookup { return t.firm.files; }},
        {u"firm.instruction", [](const TextMembers &t) -> TextLookup { return t.firm.instruction; }},
        {u"firm.update", [](const TextMembers &t) -> TextLookup { return t.firm.update; }},
        {u"firm.updaterDownloading", [](const TextMembers &t) -> TextLookup { return t.firm.updaterDownloading; }},
        {u"firm.verUpRequired", [](const TextMembers &t) -> TextLookup { return t.firm.verUpRequired; }},
        {u"firm.verUpNotRequired", [](const TextMembers &t) -> TextLookup { return t.firm.verUpNotRequired; }},
        {u"firm.noDriver", [](const TextMembers &t) -> TextLookup { return t.firm.noDriver; }},
        {u"firm.driverInstallationGuide", [](const TextMembers &t) -> TextLookup { return t.firm.driverInstallationGuide; }},
        {u"firm.completeUpdate", [](const TextMembers &t) -> TextLookup { return t.firm.completeUpdate; }},
        {u"firm.updating", [](const TextMembers &t) -> TextLookup { return t.firm.updating; }},
        {u"firm.preparing", [](const TextMembers &t) -> TextLookup { return t.firm.preparing; }},
        {u"firm.doNotDisconnect", [](const TextMembers &t) -> TextLookup { return t.firm.doNotDisconnect; }},
        {u"firm.noDfuDevice", [](const TextMembers &t) -> TextLookup { return t.firm.noDfuDevice; }},
        {u"firm.noBootPort", [](const TextMembers &t) -> TextLookup { return t.firm.noBootPort; }},
        {u"firm.noBootDrive", [](const TextMembers &t) -> TextLookup { return t.firm.noBootDrive; }},
        {u"firm.latestUnreadable", [](const TextMembers &t) -> TextLookup { return t.firm.latestUnreadable; }},
        {u"stk.title", [](const TextMembers &t) -> TextLookup { return t.stk.title; }},
        {u"stk.defaultApplied", [](const TextMembers &t) -> TextLookup { return t.stk.defaultApplied; }},
        {u"stk.errCali", [](const TextMembers &t) -> TextLookup { return t.stk.errCali; }},
        {u"stk.errNotNeutral", [](const TextMembers &t) -> TextLookup { return t.stk.errNotNeutral; }},
        {u"stk.errAngle", [](const TextMembers &t) -> TextLookup { return t.stk.errAngle; }},
        {u"stk.errAngleRange", [](const TextMembers &t) -> TextLookup { return t.stk.errAngleRange; }},
        {u"stk.neutralApplied", [](const TextMembers &t) -> TextLookup { return t.stk.neutralApplied; }},
        {u"stk.angleAdjusted", [](const TextMembers &t) -> TextLookup { return t.stk.angleAdjusted; }},
        {u"stk.neutralAdjustment", [](const TextMembers &t) -> TextLookup { return t.stk.neutralAdjustment; }},
        {u"stk.removeFinger", [](const TextMembers &t) -> TextLookup { return t.stk.removeFinger; }},
        {u"stk.calibration", [](const TextMembers &t) -> TextLookup { return t.stk.calibration; }},
        {u"stk.angleAdjustment", [](const TextMembers &t) -> TextLookup { return t.stk.angleAdjustment; }},
        {u"stk.inputFwd", [](const TextMembers &t) -> TextLookup { return t.stk.inputFwd; }},
        {u"stk.setAngle", [](const TextMembers &t) -> TextLookup { return t.stk.setAngle; }},
        {u"stk.setDefault", [](const TextMembers &t) -> TextLookup { return t.stk.setDefault; }},
        {u"stk.rangeAdjustment", [](const TextMembers &t) -> TextLookup { return t.stk.rangeAdjustment; }},
        {u"stk.rangeExp", [](const TextMembers &t) -> TextLookup { return t.stk.rangeExp; }},
        {u"stk.rangeCalibrate", [](const TextMembers &t) -> TextLookup { return t.stk.rangeCalibrate; }},
        {u"stk.rangeStatusCalibrated", [](const TextMembers &t) -> TextLookup { return t.stk.rangeStatusCalibrated; }},
        {u"stk.rangeStatusNotCalibrated", [](const TextMembers &t) -> TextLookup { return t.stk.rangeStatusNotCalibrated; }},
        {u"stk.rangeRotateNow", [](const TextMembers &t) -> TextLookup { return t.stk.rangeRotateNow; }},
        {u"stk.rangeApplied", [](const TextMembers &t) -> TextLookup { return t.stk.rangeApplied; }},
        {u"stk.errRange", [](const TextMembers &t) -> TextLookup { return t.stk.errRange; }},
        {u"stk.errRangeInsufficient", [](const TextMembers &t) -> TextLookup { return t.stk.errRangeInsufficient; }},
        {u"macro.title", [](const TextMembers &t) -> TextLookup { return t.macro.title; }},
        {u"macro.inputTimeSec", [](const TextMembers &t) -> TextLookup { return t.macro.inputTimeSec; }},
        {u"macro.inputTimemSec", [](const TextMembers &t) -> TextLookup { return t.macro.inputTimemSec; }},
        {u"macro.inputMacroNum", [](const TextMembers &t) -> TextLookup { return t.macro.inputMacroNum; }},
        {u"macro.errSelectCommand", [](const TextMembers &t) -> TextLookup { return t.macro.errSelectCommand; }},
        {u"macro.errDevice", [](const TextMembers &t) -> TextLookup { return t.macro.errDevice; }},
        {u"macro.errCommand", [](const TextMembers &t) -> TextLookup { return t.macro.errCommand; }},
        {u"macro.errFile", [](const TextMembers &t) -> TextLookup { return t.macro.errFile; }},
        {u"macro.errCommandLess15", [](const TextMembers &t) -> TextLookup { return t.macro.errCommandLess15; }},
        {u"macro.errCommandLess2", [](const TextMembers &t) -> TextLookup { return t.macro.errCommandLess2; }},
        {u"macro.errCommandDualTrigger1", [](const TextMembers &t) -> TextLookup { return t.macro.errCommandDualTrigger1; }},
        {u"macro.errCommandDualTrigger2", [](const TextMembers &t) -> TextLookup { return t.macro.errCommandDualTrigger2; }},
        {u"macro.errCommandTapHold1", [](const TextMembers &t) -> TextLookup { return t.macro.errCommandTapHold1; }},
        {u"macro.errCommandTapHold2", [](const TextMembers &t) -> TextLookup { return t.macro.errCommandTapHold2; }},
        {u"macro.errCommandDoubleTap1", [](const TextMembers &t) -> TextLookup { return t.macro.errCommandDoubleTap1; }},
        {u"macro.errCommandDoubleTap2", [](const TextMembers &t) -> TextLookup { return t.macro.errCommandDoubleTap2; }},
        {u"macro.errCommandUnmatched1", [](const TextMembers &t) -> TextLookup { return t.macro.errCommandUnmatched1; }},
        {u"macro.errCommandUnmatched2", [](const TextMembers &t) -> TextLookup { return t.macro.errCommandUnmatched2; }},
        {u"macro.errIterationMust1", [](const TextMembers &t) -> TextLookup { return t.macro.errIterationMust1; }},
        {u"macro.errIterationLess255", [](const TextMembers &t) -> TextLookup { return t.macro.errIterationLess255; }},
        {u"macro.errIterationMore0", [](const TextMembers &t) -> TextLookup { return t.macro.errIterationMore0; }},
        {u"macro.errWaitless255", [](const TextMembers &t) -> TextLookup { return t.macro.errWaitless255; }},
        {u"macro.errWaitMore0", [](const TextMembers &t) -> TextLookup { return t.macro.errWaitMore0; }},
        {u"macro.deleted", [](const TextMembers &t) -> TextLookup { return t.macro.deleted; }},
        {u"macro.loaded", [](const TextMembers &t) -> TextLookup { return t.macro.loaded; }},
        {u"macro.inputFile", [](const TextMembers &t) -> TextLookup { return t.macro.inputFile; }},
        {u"macro.saved", [](const TextMembers &t) -> TextLookup { return t.macro.saved; }},
        {u"macro.written", [](const TextMembers &t) -> TextLookup { return t.macro.written; }},
        {u"macro.files", [](const TextMembers &t) -> TextLookup { return t.macro.files; }},
        {u"macro.loadConfig", [](const TextMembers &t) -> TextLookup { return t.macro.loadConfig; }},
        {u"macro.commands", [](const TextMembers &t) -> TextLookup { return t.macro.commands; }},
        {u"macro.addCommand", [](const TextMembers &t) -> TextLookup { return t.macro.addCommand; }},
        {u"macro.addPosition", [](const TextMembers &t) -> TextLookup { return t.macro.addPosition; }},
        {u"macro.config", [](const TextMembers &t) -> TextLookup { return t.macro.config; }},
        {u"macro.deleteCommand", [](const TextMembers &t) -> TextLookup { return t.macro.deleteCommand; }},
        {u"macro.iteration", [](const TextMembers &t) -> TextLookup { return t.macro.iteration; }},
        {u"macro.zeroIteration", [](const TextMembers &t) -> TextLookup { return t.macro.zeroIteration; }},
        {u"macro.mode", [](const TextMembers &t) -> TextLookup { return t.macro.mode; }},
        {u"macro.waitTime", [](const TextMembers &t) -> TextLookup { return t.macro.waitTime; }},
        {u"macro.enterNumber", [](const TextMembers &t) -> TextLookup { return t.macro.enterNumber; }},
        {u"macro.write", [](const TextMembers &t) -> TextLookup { return t.macro.write; }},
        {u"macro.errStepEncode", [](const TextMembers &t) -> TextLookup { return t.macro.errStepEncode; }},
        {u"input.title", [](const TextMembers &t) -> TextLookup { return t.input.title; }},
        {u"input.keyboard", [](const TextMembers &t) -> TextLookup { return t.input.keyboard; }},
        {u"input.nmf", [](const TextMembers &t) -> TextLookup { return t.input.nmf; }},
        {u"input.pad", [](const TextMembers &t) -> TextLookup { return t.input.pad; }},
        {u"input.macro", [](const TextMembers &t) -> TextLookup { return t.input.macro; }},
        {u"input.selectKey", [](const TextMembers &t) -> TextLookup { return t.input.selectKey; }},
        {u"input.source", [](const TextMembers &t) -> TextLookup { return t.input.source; }},
        {u"input.altMac", [](const TextMembers &t) -> TextLookup { return t.input.altMac; }},
        {u"input.commandWin", [](const TextMembers &t) -> TextLookup { return t.input.commandWin; }},
        {u"input.numKey", [](const TextMembers &t) -> TextLookup { return t.input.numKey; }},
        {u"input.mouse", [](const TextMembers &t) -> TextLookup { return t.input.mouse; }},
        {u"input.volControl", [](const TextMembers &t) -> TextLookup { return t.input.volControl; }},
        {u"input.deviceControl", [](const TextMembers &t) -> TextLookup { return t.input.deviceControl; }},
        {u"input.combiKey", [](const TextMembers &t) -> TextLookup { return t.input.combiKey; }},
        {u"input.xinput", [](const TextMembers &t) -> TextLookup { return t.input.xinput; }},
        {u"input.x360ce", [](const TextMembers &t) -> TextLookup { return t.input.x360ce; }},
        {u"input.stickChange", [](const TextMembers &t) -> TextLookup { return t.input.stickChange; }},
        {u"input.dualTriggerMacroCaution", [](const TextMembers &t) -> TextLookup { return t.input.dualTriggerMacroCaution; }},
        {u"pointer.recordA", [](const TextMembers &t) -> TextLookup { return t.pointer.recordA; }},
        {u"pointer.recordB", [](const TextMembers &t) -> TextLookup { return t.pointer.recordB; }},
        {u"pointer.modify", [](const TextMembers &t) -> TextLookup { return t.pointer.modify; }},
        {u"pointer.Data", [](const TextMembers &t) -> TextLookup { return t.pointer.Data; }},
        {u"pointer.exp", [](const TextMembers &t) -> TextLookup { return t.pointer.exp; }},
        {u"clear", [](const TextMembers &t) -> TextLookup { return t.clear; }},
        {u"ok", [](const TextMembers &t) -> TextLookup { return t.ok; }},
        {u"cancel", [](const TextMembers &t) -> TextLookup { return t.cancel; }},
        {u"dialogDelete", [](const TextMembers &t) -> TextLookup { return t.dialogDelete; }},
        {u"backHome", [](const TextMembers &t) -> TextLookup { return t.backHome; }},
        {u"message", [](const TextMembers &t) -> TextLookup { return t.message; }},
        {u"preset", [](const TextMembers &t) -> TextLookup { return t.preset; }},
        {u"hello", [](const TextMembers &t) -> TextLookup { return t.hello; }},
        {u"save", [](const TextMembers &t) -> TextLookup { return t.save; }},
        {u"saveAs", [](const TextMembers &t) -> TextLookup { return t.saveAs; }},
        {u"delete", [](const TextMembers &t) -> TextLookup { return t.delete_; }},
        {u"webPageUnopened", [](const TextMembers &t) -> TextLookup { return t.webPageUnopened; }},
        {u"login.success", [](const TextMembers &t) -> TextLookup { return t.login.success; }},
        {u"login.fail", [](const TextMembers &t) -> TextLookup { return t.login.fail; }},
        {u"locales.en", [](const TextMembers &t) -> TextLookup { return t.locales.en; }},
        {u"locales.ja", [](const TextMembers &t) -> TextLookup { return t.locales.ja; }},
    }};
    // Returns a reference to the static, so no copy is made and the reference stays valid until
    // the program ends.
    return entries;
}
