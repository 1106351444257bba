#pragma once

// A settings screen of any family on its emulated firmware, with the firmware's dump shape and
// register store at hand: the fixture of the tests of what a screen shows as read.
#include "setting_page_fixture.h"
#include "support/dumpShape.h"
#include "support/firstGenerationFirmware.h"
#include "support/rp2354Firmware.h"

#include "common/func/webAccess.h"
#include "common/func/userFileWrite.h"
#include "device/core/preset_folder.h"
#include "device/models/model_catalogue.h"
#include "device/device_registry.h"

#include <QDir>
#include <QMap>
#include <QSize>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

// A screen of any family with its firmware's dump shape and register store.
struct ReadRig {
    std::unique_ptr<SettingsScreenRig> rig;
    DumpShape *dump = nullptr;
    QMap<int, int> *registers = nullptr;
    std::function<QStringList()> lines;  // the first unit's dump as the device sends it
    std::function<void(int code, int inner, int outer)> setFirstKey;  // on the first unit
    int modeRegister = 0;  // of the first unit
};

class ReadRigFixture : public SettingPageFixture {
protected:
    // The device's port reports the serial number given ("" for none), or the backend's.
    ReadRig rigOf(const QString &model, std::optional<int> port = std::nullopt,
                  const std::optional<QString> &usbSerial = std::nullopt)
    {
        const QString name = QStringLiteral("COM%1").arg(port ? *port : ++portNumber + 100);
        const ModelDescription &d = *modelDescription(model);
        const int modeOffset = d.write(QStringLiteral("mode"))->reg;
        ReadRig r;
        if (FirstGenerationFirmware::covers(model)) {
            auto rig = std::make_unique<SettingsScreenRig>(ports(), model, QStringLiteral("std"), name, std::nullopt, usbSerial);
            FirstGenerationFirmware &fw = rig->firmware.firstGeneration();
            r.dump = &fw.dump;
            r.registers = &fw.registers;
            r.lines = [&fw] { return fw.dumpLines(0); };
            r.setFirstKey = [&fw](int code, int inner, int outer) { fw.setKey(0, 0, code, inner, outer); };
            r.modeRegister = fw.paramRegister(0, modeOffset);
            r.rig = std::move(rig);
        } else {
            auto rig = std::make_unique<SettingsScreenRig>(ports(), model, QStringLiteral("std"), name, QSize(1200, 720), usbSerial);
            Rp2354Firmware &fw = rig->firmware.rp2354();
            r.dump = &fw.dump;
            r.registers = &fw.registers;
            r.lines = [&fw] { return fw.dumpLines(0); };
            r.setFirstKey = [&fw](int code, int inner, int outer) { fw.setKey(0, 0, code, inner, outer, 0); };
            r.modeRegister = channelRegisters(*DeviceRegistry::get(model)).paramRegister(0, modeOffset);
            r.rig = std::move(rig);
        }
        return r;
    }
    static QString firstKey(const QString &model) { return modelDescription(model)->profile.keyNames.first(); }
    static QString shownKey(const ReadRig &r, const QString &model) { return r.rig->keyText(firstKey(model)); }
    static int shownMode(const ReadRig &r) { return r.rig->page()->state().params.value(QStringLiteral("mode")); }
    static QString modeLabel(const QString &model, int mode) { return DeviceRegistry::get(model)->modeLabels.value(mode); }
    // A preset file of the model in its folder, so Save has a file to write over.
    static QString placeFile(const QString &model)
    {
        const QString folder = presetFolderPath(getCurrentFolder(), model);
        const QString path = QDir(folder).filePath(QStringLiteral("kept"));
        EXPECT_TRUE(QDir().mkpath(folder) && writeFileAtomically(path, QByteArray("as it was\n")));
        return path;
    }

    // A device's screen on the port whose read showed the first key's code and the mode.
    ReadRig readDevice(const QString &model, int port, const QString &usbSerial, int code, int mode)
    {
        ReadRig r = rigOf(model, port, usbSerial);
        r.setFirstKey(code, 0, 0);
        r.registers->insert(r.modeRegister, mode);
        r.rig->open();
        EXPECT_EQ(shownMode(r), mode);
        return r;
    }
    // A device's screen on the port whose first read gets no dump.
    ReadRig failedRead(const QString &model, int port, const QString &usbSerial)
    {
        ReadRig r = rigOf(model, port, usbSerial);
        r.dump->silent = true;
        r.rig->openUnchecked();
        EXPECT_EQ(r.rig->lastStatus(), text().readError);
        return r;
    }
    // The first key's text ("" for unassigned) and the mode, on the button and the drop-down.
    static void expectShown(const ReadRig &r, const QString &model, const QString &key, int mode)
    {
        EXPECT_EQ(shownKey(r, model), firstKey(model) + " : " + key);
        EXPECT_EQ(shownMode(r), mode);
        EXPECT_EQ(r.rig->dropdownValue(QStringLiteral("modeDropdown")), modeLabel(model, mode));
    }
    // The screen closed and the device pulled from its port.
    void unplug(ReadRig &r)
    {
        const QString port = r.rig->portName;
        r = {};
        ports().removePort(port);
    }
};
