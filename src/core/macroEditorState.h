#pragma once

#include "device/device_profile.h"

#include <QList>
#include <QString>
#include <QStringList>

// What the macro editor page shows and works on. The page draws itself from these fields; only the
// editor's logic (MacroEditorLogic) changes them.
struct MacroEditorState {
    // Given by the settings screen that opens the page.
    QString address;     // the serial port name
    QString deviceName;  // such as "zorv-varrin"
    QStringList keyList; // key names of the active layout, parallel to keyCodes

    const DeviceProfile *profile = nullptr;
    QString macroFolder;          // "" when the device name cannot name a folder
    int addPosition = 0;          // 0 below the selected step ("Below"), 1 above it ("Avobe")
    bool loading = false;         // the busy overlay covers the page
    int selectedFileIndex = -1;   // row of fileList, -1 none
    int selectedCommandIndex = -1;
    int selectedStepIndex = -1;
    int iterations = 1;
    int macroMode = 1;            // 0 Momentary, 1 Alternate, 2 DualTrigger, 3 TapHold, 4 DoubleTap
    int writeKeyReleaseWait = 50; // ms; only the "avrdude" models show and use it
    QStringList modeNames;
    QList<int> macroSlots;
    QStringList commandList;      // step types offered in the current mode
    int macroButtonRows = 1;
    QStringList fileList;
    QStringList macroSteps;
    QList<int> keyCodes;
    QString iterationText = QStringLiteral("1");  // the iteration field
    QString releaseWaitText = QStringLiteral("50");
    bool iterationInvalid = false;   // "Enter the number." under the iteration field
    bool releaseWaitInvalid = false; // the same under the release wait field

    // The selection belongs to a name: listing the folder again finds it again (or nothing).
    QString selectedFileName;

    bool avrdude() const;
};
