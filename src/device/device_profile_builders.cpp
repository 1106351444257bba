/*
 * Keeps two registries of factory functions keyed by name, one for settings screens and one for
 * special-key panels. Registration stores a factory, or removes the entry when given an empty one.
 * The builders look their name up only when called, so a factory registered after a profile was
 * built still serves it, and an unregistered name builds nullptr.
 */
#include "device/device_profile_builders.h"

#include <QHash>

namespace {

// Filled at start-up and in tests, read on the user-interface thread only.
QHash<QString, ViewFactory> &viewFactories()
{
    // A function-local static is constructed on its first call. A registration made from any
    // start-up code therefore always finds the table already built.
    static QHash<QString, ViewFactory> factories;
    return factories;
}

QHash<QString, UniquePanelFactory> &panelFactories()
{
    static QHash<QString, UniquePanelFactory> factories;
    return factories;
}

template <typename Factory>
void store(QHash<QString, Factory> &factories, const QString &name, Factory factory)
{
    // An empty std::function tests false, so passing {} unregisters the name rather than storing a
    // function that would throw bad_function_call when called.
    if (factory)
        factories.insert(name, std::move(factory));
    else
        factories.remove(name);
}

} // namespace

void registerViewFactory(const QString &viewName, ViewFactory factory)
{
    store(viewFactories(), viewName, std::move(factory));
}

void registerUniquePanelFactory(const QString &panelName, UniquePanelFactory factory)
{
    store(panelFactories(), panelName, std::move(factory));
}

bool ViewBuilder::isAvailable() const
{
    // This reports only that some factory is registered; the factory may still return nullptr when
    // it is called.
    return viewFactories().contains(viewName);
}

QWidget *ViewBuilder::operator()(const QString &deviceName, const QString &direction,
                                 const QString &address) const
{
    // A copy, so a factory that registers another one cannot pull itself from under its own call.
    const ViewFactory factory = viewFactories().value(viewName);
    return factory ? factory(deviceName, direction, address) : nullptr;
}

bool UniquePanelBuilder::isAvailable() const
{
    return panelFactories().contains(panelName);
}

QWidget *UniquePanelBuilder::operator()(const KeyCallback &onKey, const ParamMap &params) const
{
    // As for screens, the factory is copied before the call. A name that is not registered yields
    // an empty function and so nullptr.
    const UniquePanelFactory factory = panelFactories().value(panelName);
    return factory ? factory(onKey, params) : nullptr;
}
