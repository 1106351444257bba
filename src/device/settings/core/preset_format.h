#pragma once

#include "device/core/first_generation_preset_file.h"
#include "device/core/preset_apply_report.h"
#include "device/core/preset_load_report.h"
#include "device/core/preset_refusal.h"
#include "device/core/rp2354_preset_image.h"
#include "device/settings/core/settings_state.h"

#include <QByteArray>
#include <QString>

#include <QCoroTask>

#include <memory>
#include <optional>

// A model's preset files, as its description names them: the RP2354 image (the device applies it
// itself) or the first generation's text file (the tool writes its keys and settings one by one).
// The settings engine saves and loads through this alone.

// The steps of the settings engine that a preset load is made of, each inside the queue turn the
// load holds.
class PresetLoadSteps {
public:
    virtual const SettingsState &state() const = 0;
    // Says on the status line and in the log why the file is refused; nothing was sent.
    virtual void refuse(const PresetRefusal &refusal, RefusalForm form) = 0;
    // A command through the link's checked write.
    virtual QCoro::Task<bool> write(QString command) = 0;
    // A key of a bulk write, closed as the model's rules say; after a failed write the unit is read
    // back. True when the key was written.
    virtual QCoro::Task<bool> writeKey(QString name, QString keyString) = 0;
    // The choice of a setting that stores the saved value, or nothing when no choice does.
    virtual std::optional<int> choiceStoring(const QString &param, int saved) const = 0;
    // A setting for a choice, closed as its row says and stored once the device took it. False
    // (with the write error shown) when it was refused or not sent.
    virtual QCoro::Task<bool> writeParameter(QString param, int choice) = 0;
    // The device changed the shown unit itself: the unit is read back inside this turn as a load
    // reads it (its queries, then its dump), with no message of its own. True when it came whole;
    // otherwise what is shown is not offered as the device's until a load has read it whole.
    virtual QCoro::Task<bool> reloadUnit() = 0;

protected:
    ~PresetLoadSteps() = default;
};

// How a load ended: the file loaded (whole, or with rows left out), a write failed (the load
// stopped there), the file was refused (and the refusal said why), or the device was sent the
// file and the unit read back after it does not show it.
enum class PresetLoadEnd { Loaded, Stopped, Refused, NotApplied };
struct PresetLoadOutcome {
    PresetLoadEnd end = PresetLoadEnd::Loaded;
    PresetStop stop;            // Stopped: how far the load came
    PresetLeftOutRows leftOut;  // Loaded: what the file held that the device did not get
    PresetNotApplied notApplied;  // NotApplied: where the read-back differs

    static PresetLoadOutcome loaded(PresetLeftOutRows leftOut = {})
    {
        return {PresetLoadEnd::Loaded, {}, std::move(leftOut), {}};
    }
    static PresetLoadOutcome stopped(PresetStop stop = {}) { return {PresetLoadEnd::Stopped, std::move(stop), {}, {}}; }
    static PresetLoadOutcome refused() { return {PresetLoadEnd::Refused, {}, {}, {}}; }
    static PresetLoadOutcome notAppliedAt(PresetNotApplied where) { return {PresetLoadEnd::NotApplied, {}, {}, where}; }
};

class PresetFormat {
public:
    virtual ~PresetFormat() = default;
    // The file's bytes of the shown unit.
    virtual QByteArray fileBytes(const SettingsState &st) const = 0;
    // Checks the file whole before anything is sent and brings what it holds into the device.
    virtual QCoro::Task<PresetLoadOutcome> load(PresetLoadSteps &steps, QString path) const = 0;
    // Why the file's bytes of the shown unit are refused by the load's own check (a value the
    // device reported that its setting does not take); nothing when the file may be written. Every
    // file the screen saves loads again.
    virtual std::optional<PresetRefusal> refusalOfSaved(const QByteArray &) const { return std::nullopt; }
    // The rows of a text file; null for the image.
    virtual const FirstGenerationPresetLayout *textLayout() const { return nullptr; }
    // What an image may hold; null for a text file.
    virtual const PresetImageRules *imageRules() const { return nullptr; }
};

// The preset image of the RP2354 models, checked by these rules: uploaded in the device's form,
// taken with "setPreset;", and the channel read back once the device answers again and compared
// with the image.
std::shared_ptr<const PresetFormat> presetImageFormat(PresetImageRules rules);
// The first generation's text file of these rows: its keys, then its settings paced.
std::shared_ptr<const PresetFormat> presetTextFormat(FirstGenerationPresetLayout layout);

// The preset image of the shown unit.
QString presetImageOf(const SettingsState &st);
