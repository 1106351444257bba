#pragma once

#include "device/settings/core/settings_logic_fixture.h"
#include "support/settingsScreenRig.h"

#include "support/modelRegisters.h"
#include "support/keyPlaces.h"
#include "support/screenShots.h"
#include "device/device_registry.h"
#include "device/settings/condition_panel.h"

#include "common/widget/dropdownItem.h"

#include <QLabel>
#include <QListWidget>
#include <QSet>

// The settings screens of the ten models in their host page against emulated devices at the pace of
// the logic tests, in a working folder of their own, each test from devices out of the box.
class SettingPageFixture : public SettingsLogicFixture {
protected:
    // A screen of the model on a port of its own, in a window of its family's size; not yet opened.
    std::unique_ptr<SettingsScreenRig> rigFor(const QString &device, const QString &direction = QStringLiteral("std"))
    {
        return std::make_unique<SettingsScreenRig>(ports(), device, direction, QStringLiteral("COM%1").arg(++portNumber));
    }

    // The register write of a parameter of the model on a channel, as the device receives it.
    static QByteArray paramWrite(const QString &device, int channel, const QString &param, int value)
    {
        return parameterWriteOf(device, channel, param, value);
    }
    static int keyIndex(const QString &device, const QString &key)
    {
        return int(DeviceRegistry::get(device)->keyNames.indexOf(key));
    }
    // Where a parameter of the model on a channel lives, and its write as the device receives it; the
    // Hollin, Quillet and Nembra keep their parameters at fixed offsets of the channel's block.
    static int paramRegister(const SettingsScreenRig &rig, int channel, const QString &param)
    {
        if (const int reg = parameterRegisterOf(rig.device.name, channel, param); reg >= 0)
            return reg;
        static const QHash<QString, int> offsets{{"mode", 0},      {"ledR", 2},       {"ledG", 3},      {"ledB", 4},
                                                 {"senseFwd", 5},  {"senseLeft", 6},  {"senseBwd", 7},  {"senseRight", 8},
                                                 {"stickMode", 9}, {"senseFwd2", 13}};
        return rig.firmware->paramRegister(channel, offsets.value(param, -1));
    }
    static QByteArray paramWrite(const SettingsScreenRig &rig, int channel, const QString &param, int value)
    {
        if (parameterRegisterOf(rig.device.name, channel, param) >= 0)
            return parameterWriteOf(rig.device.name, channel, param, value);
        return "0" + QByteArray::number(paramRegister(rig, channel, param)) + QByteArray::number(value) + ";";
    }

    // Those of the named widgets that are on show, in the order given.
    static QStringList shownOf(const SettingsScreenRig &rig, const QStringList &names)
    {
        QStringList shown;
        for (const QString &name : names)
            if (rig.shown(name))
                shown.append(name);
        return shown;
    }
    // The texts of the labels on show inside a widget (headings, axis names), trimmed.
    static QStringList labelsIn(const SettingsScreenRig &rig, const QString &objectName)
    {
        QStringList texts;
        if (QWidget *w = rig.shown(objectName))
            for (const QLabel *l : w->findChildren<QLabel *>())
                if (l->isVisibleTo(w) && !l->text().trimmed().isEmpty())
                    texts.append(l->text().trimmed());
        return texts;
    }
    // The rows of the preset list, top to bottom.
    static QStringList listed(const SettingsScreenRig &rig)
    {
        QStringList rows;
        if (auto *list = qobject_cast<QListWidget *>(rig.shown(QStringLiteral("presetList"))))
            for (int i = 0; i < list->count(); ++i)
                rows.append(list->item(i)->text());
        return rows;
    }
    // Where a key button (by key name) or another widget (by object name) stands on the page.
    static QRect placeOf(const SettingsScreenRig &rig, const QString &what)
    {
        QWidget *w = rig.shown(QStringLiteral("key:") + what);
        if (!w)
            w = rig.shown(what);
        return w ? QRect(w->mapTo(rig.page(), QPoint(0, 0)), w->size()) : QRect();
    }
    static QSet<QString> keysOnShow(const SettingsScreenRig &rig)
    {
        QSet<QString> keys;
        for (SettingKeyButton *b : rig.page()->findChildren<SettingKeyButton *>())
            if (b->isVisibleTo(rig.page()))
                keys.insert(b->key);
        return keys;
    }
    static QStringList itemsOf(const SettingsScreenRig &rig, const QString &dropdown)
    {
        const auto *d = qobject_cast<DropdownItem *>(rig.shown(dropdown));
        return d ? d->fields().items : QStringList{"<none>"};
    }
    static QRgb dotColor(const SettingsScreenRig &rig)
    {
        const auto *dot = rig.page()->findChild<LedDot *>("ledDot");
        return dot ? dot->color() : 0;
    }

    int portNumber = 0;
};
