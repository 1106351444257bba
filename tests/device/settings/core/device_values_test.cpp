// What the logic keeps of a first-generation device's values: as the device holds them (outside
// their lists too), rotation where the model reads it, and what a page changed for the next screen.
#include "first_generation_logic_fixture.h"

#include "support/firstGenerationFirmware.h"
#include "support/writeSpacing.h"

#include "common/const/firstGenerationTables.h"
#include "device/core/first_generation_preset_file.h"
#include "device/models/model_catalogue.h"
#include "device/settings/core/settings_logic.h"
#include "i18n/localeSettings.h"

#include <QCoroCore>
#include <QDir>
#include <QFile>

#include <functional>
#include <memory>

namespace {

using QBL = QList<QByteArray>;

class DeviceValues : public FirstGenerationLogic {};

// Values outside their lists are kept as the device holds them: the screen shows no choice for
// them and never writes them back on its own.
TEST_F(DeviceValues, DeviceValuesStayRaw)
{
    plugIn("zorv-varrin");
    const std::pair<int, const char *> raw[] = {{143, "senseFwd"}, {147, "stickMode"}, {148, "senseFwd2"},
                                                {197, "mouseVel"}, {198, "mode"}, {901, "led"}};
    for (const auto &[reg, param] : raw)
        firmware->registers.insert(reg, 200 + reg % 50);
    open();
    for (const auto &[reg, param] : raw)
        EXPECT_EQ(params().value(param), 200 + reg % 50) << param;
    EXPECT_TRUE(deviceChanges(sent()).isEmpty());
}

// The Corvel reads rotation where the Varrin does; a preset writes it only for a known state.
TEST_F(DeviceValues, RotationIsReadAtItsRegisterAndWrittenOnlyWhenKnown)
{
    struct Read {
        const char *model;
        int device;
        int shown;
    };
    for (const Read &r : {Read{"zorv-corvel", 255, 255}, Read{"zorv-corvel", 1, 1}, Read{"zorv-corvel", 7, 1},
                          Read{"zorv-varrin", 255, 255}, Read{"zorv-varrin", 0, 1}}) {
        SCOPED_TRACE(std::string(r.model) + " " + std::to_string(r.device));
        SetUp();
        plugIn(r.model);
        firmware->registers.insert(196, r.device);
        open();
        EXPECT_EQ(params().value("rotation"), r.shown);
        logic.reset();
        letPortStepsEnd();
    }

    struct Saved {
        int rotation;
        QBL written;  // to 196 by the load
    };
    for (const Saved &c : {Saved{0, {}}, Saved{7, {}}, Saved{1, {"1961;"}}, Saved{255, {"196255;"}}}) {
        SCOPED_TRACE(c.rotation);
        SetUp();
        plugIn("zorv-corvel");
        open();
        ParamMap saved = corvelParamDefaults();
        saved.insert("rotation", c.rotation);
        {
            QFile file(QDir(logic->state().presetFolder).filePath("turn"));
            ASSERT_TRUE(QDir().mkpath(logic->state().presetFolder));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(writeFirstGenerationPreset(*presetLayoutFor("zorv-corvel"), keys(), saved));
        }
        run(logic->loadFiles());
        logic->selectFile(int(logic->state().fileList.indexOf("turn")));
        forget();
        run(logic->readPresetFile());
        QBL rotationWrites;
        for (const QByteArray &w : deviceChanges(sent()))
            if (w.startsWith("196"))
                rotationWrites.append(w);
        EXPECT_EQ(rotationWrites, c.written);
        // A rotation is on or off: any other value, 0 (never read) too, is told as left out.
        const QString leftOut = " Left as the device holds them, as the file's values are not ones they take: Rotation "
                                "(rotation, line 31) holds " + QString::number(c.rotation) + ", it takes 1 or 255.";
        EXPECT_EQ(statuses.last(), texts().main2.presetLoaded + (c.written.isEmpty() ? leftOut : QString()));
        EXPECT_EQ(params().value("rotation"), c.written.isEmpty() ? 255 : c.rotation);
        logic.reset();
        letPortStepsEnd();
    }
}

// A page the screen opened (the stick or macro page) changes the screen's map in place, with no
// redraw after it: the next screen of the model still starts from that change.
TEST_F(DeviceValues, WhatAPageChangedInTheMapReachesTheNextScreen)
{
    plugIn("zorv-varrin");
    open();
    logic->params().insert(QStringLiteral("stickNeutral"), 7);
    unplug();
    EXPECT_EQ(kept("zorv-varrin").params.value(QStringLiteral("stickNeutral")), 7);
    plugIn("zorv-varrin");
    logic->initSetting();
    EXPECT_EQ(params().value(QStringLiteral("stickNeutral")), 7);  // before its own load
    settle();
}

}  // namespace
