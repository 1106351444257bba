#pragma once

#include <QCoroTask>
#include <QString>

// A published firmware file of one model, kept under user/firmware/<device name> in the working folder,
// where the firmware update page looks for it.
struct FirmwareFile {
    QString deviceName;   // a usable device name, such as "zorv-corvel"
    QString productName;  // such as "Zorv-Corvel"
    QString extension;    // ".hex", ".bin" or ".uf2"
    int version = 0;

    QString fileName() const;  // productName + "-v" + version + extension
    QString folder() const;    // the working folder's user/firmware/<device name>
    QString url() const;       // its address on the maker's web site
};

// Fetches the file and stores it, replacing an older file of that name. Only a whole, non-empty body
// that came with status 200 is stored, and it takes the file's name only once written, so a failed or
// interrupted download leaves nothing behind; a link at the file's place is not written through. Any
// other status writes nothing and reports nothing; a failure logs "downloadLatestFirmware error:" +
// its text. True when the file was stored.
QCoro::Task<bool> downloadFirmware(FirmwareFile file);
