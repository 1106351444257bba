#pragma once

// The settings logic of one first-generation model against its emulated firmware, kept on the
// fixture: the fixture the three-digit and four-digit logic tests share.
#include "support/firstGenerationFirmware.h"
#include "support/firstLoad.h"
#include "device/settings/core/settings_logic_fixture.h"

#include "common/const/firstGenerationTables.h"
#include "device/models/model_catalogue.h"
#include "device/settings/core/settings_logic.h"
#include "device/settings/core/shown_values.h"

#include <QCoroCore>

#include <memory>

class FirstGenerationLogic : public SettingsLogicFixture {
protected:
    using QBL = QList<QByteArray>;

    virtual void plugIn(const char *name)
    {
        statuses.clear();
        device = &ports().addDevice(port);
        device->info().usbSerial.clear();  // a port without one: each device plugged in is the same one
        firmware = std::make_unique<FirstGenerationFirmware>(*device, QString::fromLatin1(name));
        logic = std::make_unique<SettingsLogic>(*modelDescription(QString::fromLatin1(name)), QStringLiteral("std"), port);
        QObject::connect(logic.get(), &SettingsLogic::statusChanged, [this](const QString &text) {
            if (!text.isEmpty())
                statuses.append(text);
        });
    }
    void unplug()
    {
        logic.reset();
        letPortStepsEnd();
    }
    // The first load must have read the device; openUnchecked is for one the test makes fail.
    void open()
    {
        openUnchecked();
        expectTheFirstLoadRead(logic->state(), statuses);
    }
    void openUnchecked()
    {
        logic->initSetting();
        settle();
    }
    void run(QCoro::Task<> operation)
    {
        QCoro::waitFor(std::move(operation));
        settle();
    }
    void settle() { QCoro::waitFor(logic->settled()); }
    void channel(const char *label) { run(logic->changeChannel(QStringLiteral("channel"), QString::fromLatin1(label))); }
    void forget()
    {
        device->clearReceived();
        statuses.clear();
    }
    QBL sent() const { return device->receivedCommands(); }
    const KeyMap &keys() const { return logic->state().keys; }
    const ParamMap &params() const { return logic->state().params; }
    // What the model's device on the fixture's port keeps for its next screen (its port has no
    // serial number).
    ShownValues &kept(const char *model) const
    {
        return *shownValuesOf(*modelDescription(QString::fromLatin1(model)), port, QString());
    }

    const QString port = QStringLiteral("COM5");
    DeviceEmulator *device = nullptr;
    std::unique_ptr<FirstGenerationFirmware> firmware;
    std::unique_ptr<SettingsLogic> logic;
    QStringList statuses;
};
