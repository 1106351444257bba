#pragma once

#include "common/const/orderedMap.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class QWidget;

// The two builders of a profile (its settings screen and its special-key panel) are slots filled
// by the screens' own code: a profile names the builder it uses, and the code that defines that
// screen or panel registers a factory under the same name. The catalogue's data never changes when
// a screen arrives. Until a factory is registered the slot builds nothing (nullptr), and callers
// show their fallback ("None" on the host page, no panel in the key picker).
//
// Register from an explicit start-up call, not from a static initialiser: objects of a static
// library that nothing references are dropped by the linker, and their initialisers with them.

using KeyCallback = std::function<void(const QString &keyName)>;

// (deviceName, direction, address) -> a new settings screen; the caller takes ownership.
using ViewFactory =
    std::function<QWidget *(const QString &deviceName, const QString &direction, const QString &address)>;
// (onKey, params) -> a new special-key panel that calls onKey with the name of a pressed key; the
// caller takes ownership. params is the parameter map of the screen the key picker serves; the
// picker only reads it, so a panel gets it read-only.
using UniquePanelFactory = std::function<QWidget *(const KeyCallback &onKey, const ParamMap &params)>;

// A later registration under the same name replaces the earlier one; an empty factory removes it.
void registerViewFactory(const QString &viewName, ViewFactory factory);
void registerUniquePanelFactory(const QString &panelName, UniquePanelFactory factory);

// The slot of a profile's buildView: the name of its screen class, such as "CorvelView".
struct ViewBuilder {
    QString viewName;
    bool isAvailable() const;
    QWidget *operator()(const QString &deviceName, const QString &direction,
                        const QString &address) const;
};

// The slot of a profile's buildUniquePanel: the name of its panel, such as "deviceUniqueCorvel", and
// its special keys (channels, modes, sleep, wheels, hub ports) by name, line by line: a left block
// and, beside it, a right one. The key picker draws the panel from them.
struct UniquePanelBuilder {
    QString panelName;
    QList<QStringList> left;
    QList<QStringList> right;
    bool isAvailable() const;
    QWidget *operator()(const KeyCallback &onKey, const ParamMap &params) const;
};
