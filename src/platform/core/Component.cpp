/*
 * Turns a component's flags and its node's state into create, activate and deactivate calls. Each
 * change sets a flag and then calls Reconcile, which runs a callback only when the wanted state
 * differs from the last one reached. Destruction takes the same path before the component's groups
 * are disposed.
 */
#include "platform/core/Component.h"

#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/core/Routine.h"
#include "platform/core/SceneTree.h"

namespace Platform {

void Component::SetEnabled(bool enabled) {
    _enabled = enabled;
    Reconcile();
}

void Component::DestroyComponent() {
    if (_destroyed) return;
    _destroyed = true;
    Reconcile();
    MarkDestroyed();
    Use<SceneTree>().Doom(*this);
}

Subscription Component::Run(Routine routine, Place place) {
    if (!_node->IsActiveInTree()) return {};
    return Use<Routines>().Start(_routines, std::move(routine), place);
}

void Component::CreateIfDue() {
    if (_created || _destroyed || !_node->IsActiveInTree()) return;
    _created = true;
    Guarded(typeid(*this), [this] { OnCreate(); });
}

void Component::Reconcile() {
    // Done before the early return: a disabled component whose node goes inactive changes no state
    // here, but its routines must still stop.
    if (!_node->IsActiveInTree()) _routines.Clear();
    const bool active = _created && _enabled && !_destroyed && _node->IsActiveInTree();
    if (active == _active) return;
    // Stored before the callback, so that a SetEnabled call inside it compares against the new
    // state.
    _active = active;
    if (active) {
        Use<SceneTree>().Enlist(*this);
        Guarded(typeid(*this), [this] { OnActivate(); });
    } else {
        _whileActive.Clear();
        Guarded(typeid(*this), [this] { OnDeactivate(); });
    }
}

void Component::MarkDestroyed() {
    _destroyed = true;
    _routines.Dispose();
    _whileActive.Dispose();
    Lifetime().Dispose();
}

} // namespace Platform
