#pragma once

#include "platform/core/Object.h"

namespace Platform {

class Node;
class Routine;

enum class ComponentPhase { Step, Frame, LateFrame };

/// A piece of behaviour on a Node, which owns it. Its constructor only sets fields: GetNode() works from the moment
/// Node::Add returns, and the steps below wait for the node's first activation. What a step throws is logged.
class Component : public Object {
public:
    Node& GetNode() const { return *_node; }

    bool IsEnabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    /// Enabled, on a node that is active in the tree.
    bool IsActive() const { return _active; }

    /// Removes this component alone: it is deactivated now and destroyed at the end of the frame.
    void DestroyComponent();

    /// Runs a routine up to its first wait. It stops when the node goes inactive, and does not start on such a node.
    Subscription Run(Routine routine, Place place = Place::current());
    void StopRoutines() { _routines.Clear(); }

    /// An owner for callbacks that should end when this component next becomes inactive.
    DisposableGroup& WhileActive() { return _whileActive; }

protected:
    /// Once, when the node is first active. In a tree that is activated together, all of these run before any
    /// OnActivate.
    virtual void OnCreate() {}
    virtual void OnActivate() {}
    /// Once, before the first step or frame in which the component is active.
    virtual void OnStart() {}
    virtual void OnDeactivate() {}
    /// At the end of the frame, while handles to everything destroyed with it still work. Only after OnCreate.
    virtual void OnDestroy() {}

private:
    friend class Node;
    friend class SceneTree;

    // A component that does not override one of these is called once and then left out of that phase.
    virtual void OnStep() { Decline(ComponentPhase::Step); }
    virtual void OnFrame() { Decline(ComponentPhase::Frame); }
    virtual void OnLateFrame() { Decline(ComponentPhase::LateFrame); }

    static constexpr std::uint8_t Bit(ComponentPhase phase) { return 1 << static_cast<int>(phase); }
    void Decline(ComponentPhase phase) { _declinedPhases |= Bit(phase); }

    void CreateIfDue();
    /// Runs the activation or deactivation step when the state has come to differ from what the flags ask for.
    void Reconcile();
    void MarkDestroyed();

    Node* _node = nullptr;
    DisposableGroup _routines;
    DisposableGroup _whileActive;
    std::uint8_t _declinedPhases = 0;
    std::uint8_t _listedPhases = 0;
    bool _enabled = true;
    bool _created = false;
    bool _active = false;
    bool _started = false;
    bool _destroyed = false;
};

} // namespace Platform
