#pragma once

#include "platform/core/Node.h"

namespace Platform {

/// Keeps instances that were given back, inactive under its own node, and hands them out again. It goes with the scene
/// unless its node is kept across scenes, and takes every instance with it, also those in use.
class Pool : public Component {
public:
    /// Makes a template available to Spawn by its name.
    void Offer(const Template& source);

    /// An active instance, at the template's own pose under `parent`, or under the pool's node without one.
    Node& Spawn(const Template& source, Node* parent = nullptr);
    /// The same, at a pose in the world that it has before it becomes active.
    Node& Spawn(const Template& source, const Pose& pose, Node* parent = nullptr);
    /// Throws when no template of that name was offered.
    Node& Spawn(std::string_view name, Node* parent = nullptr);

    /// Deactivates an instance and takes it back. Harmless for one that is back already or was never this pool's.
    void Despawn(Node& instance);
    /// Takes the instance back after `seconds` of game time, unless it has come back before.
    void DespawnAfter(Node& instance, double seconds);
    void DespawnAll();
    bool IsSpawned(const Node& instance) const;

private:
    struct Instance {
        Ref<Node> node;
        Pose homePose;
        Vec3 homeScale;
        bool spawned = true;
        Subscription pendingReturn;
    };

    void OnDestroy() override;
    Node& SpawnWith(const Template& source, Node* parent, const Builder& place);
    Instance* FindSpawned(const Node& node);

    std::vector<Template> _offers;
    std::vector<Instance> _instances;
};

/// The pools by name.
class Pools : public System {
public:
    /// The pool of that name, made in the current scene when there is none.
    Pool& Get(const std::string& name);
    /// Makes a pool that a template has built known by the name of its node.
    void Register(Pool& pool) { _pools[pool.GetNode().Name()] = pool; }
    /// Null when there is none.
    Pool* Find(const std::string& name) const;
    void Destroy(const std::string& name);
    void DestroyAll();

private:
    std::map<std::string, Ref<Pool>> _pools;
};

} // namespace Platform
