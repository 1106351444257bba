#pragma once

#include "device/settings/core/mode_panels.h"
#include "device/settings/core/settings_logic.h"

#include <QList>
#include <QString>
#include <QWidget>

#include <map>

class DropdownItem;
class PanelFrame;
class SettingScreen;
class SliderDebounce;
class TN;

// The keys and settings of the device's current mode beside the numbered keys of the Ostrel, Kaddo,
// Varrin, Corvel and Hollin screens: a mode panel of key buttons and a sensitivity panel of
// drop-downs. Every panel is built once; the mode picks the one of each that is shown (on most
// models the Mouse mode has no sensitivity panel). The screens differ in the panel key that every
// mode panel holds and in the model's rules (ModePanelRules).
class ModeSensePanels : public QObject {
    Q_OBJECT
public:
    ModeSensePanels(SettingScreen &page, const QString &panelKey);

    // The two places the screen lays out, each holding the shown panel of its kind.
    QWidget *modeArea() const { return _modeArea; }
    QWidget *senseArea() const { return _senseArea; }
    ModePanel shown() const { return _shown; }

    void refresh();

private:
    QWidget *modeWork();
    QWidget *modeGame();
    QWidget *modeMouse();
    QWidget *modePad();
    PanelFrame *senseWork();
    PanelFrame *senseGame();
    PanelFrame *senseMouse();
    PanelFrame *sensePad();
    enum class Heading { Sensitivity, Fwd2Sensitivity, StickEmulation, MouseSpeed };
    enum class Tint { Orange, Pink };
    PanelFrame *tinted(const QString &objectName, Tint tint);
    TN *heading(Heading kind);
    // A drop-down of a setting, with its row's labels.
    DropdownItem *dropdown(const QString &key, const QString &param,
                           QCoro::Task<> (SettingsLogic::*operation)(QString, QString));
    PanelFrame *levelledPanel(const QString &objectName, int keyHeight, int choiceHeight, bool withFwd2);
    PanelFrame *axisPanel(const QString &objectName, Tint tint, const QStringList &axisLabels);
    static void familySize(PanelFrame *panel, QSize size);

    SettingScreen &_page;
    const QString _panelKey;
    const ModePanelRules _rules;
    SliderDebounce *_mouseSpeed = nullptr;
    QWidget *_modeArea;
    QWidget *_senseArea;
    std::map<ModePanel, QWidget *> _modePanels;
    std::map<ModePanel, PanelFrame *> _sensePanels;
    struct Choice {
        DropdownItem *dropdown;
        QString param;  // the parameter it shows
    };
    QList<Choice> _choices;
    QList<std::pair<TN *, Heading>> _headings;
    QList<std::pair<PanelFrame *, Tint>> _tinted;
    QList<TN *> _axisLabels;
    ModePanel _shown = ModePanel::Work;
};
