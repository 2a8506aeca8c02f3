/*
 * Recycles nodes built from templates: a spawn reuses an idle node that came from an equal
 * template and builds a new one only when there is none. A record lasts from the build until its
 * node is found gone; despawning clears its flag, deactivates the node and puts it back under the
 * pool. Both ways of spawning place the node before switching it on, so activation code already
 * sees the final pose. Named pools are held by weak references, so one that died with its scene
 * reads as absent.
 */
#include "platform/core/Pool.h"

#include "platform/reactive/Timers.h"

namespace Platform {

void Pool::Offer(const Template& source) {
    if (std::ranges::find(_offers, source) == _offers.end()) _offers.push_back(source);
}

Node& Pool::Spawn(const Template& source, Node* parent) {
    return SpawnWith(source, parent, [](Node&) {});
}

Node& Pool::Spawn(const Template& source, const Pose& pose, Node* parent) {
    return SpawnWith(source, parent, [&](Node& node) { node.SetWorldPose(pose); });
}

Node& Pool::Spawn(std::string_view name, Node* parent) {
    const auto offer = std::ranges::find(_offers, name, &Template::Name);
    if (offer == _offers.end()) throw std::invalid_argument(GetNode().Name() + " offers no " + std::string(name));
    // A copy, because code that runs during the spawn may offer another template and make the list
    // reallocate.
    return Spawn(Template(*offer), parent);
}

Node& Pool::SpawnWith(const Template& source, Node* parent, const Builder& place) {
    if (!parent) parent = &GetNode();
    // Drops dead records first, since the search below follows each idle reference and would throw
    // on an empty one. A destroyed node still exists until the end of the frame, hence the second
    // test.
    std::erase_if(_instances, [](const Instance& instance) { return !instance.node || instance.node->IsDestroyed(); });

    const auto idle = std::ranges::find_if(
        _instances, [&](const Instance& instance) { return !instance.spawned && instance.node->Source() == source; });
    if (idle == _instances.end()) {
        return Instantiate(source, parent, [&](Node& node) {
            // Recorded before `place` changes the pose, and before activation, whose code may
            // already despawn the node.
            _instances.push_back({node, node.LocalPose(), node.LocalScale()});
            place(node);
            node.SetActive(true);
        });
    }

    Node& node = *idle->node;
    idle->spawned = true;
    node.SetParent(parent);
    // Clamped to the last place: with three children, index 3 becomes 2. A reused node thus ends
    // up behind its siblings.
    node.SetSiblingIndex(parent->ChildCount());
    node.SetLocalPose(idle->homePose);
    node.SetLocalScale(idle->homeScale);
    place(node);
    node.SetActive(true);
    return node;
}

void Pool::Despawn(Node& instance) {
    Instance* record = FindSpawned(instance);
    if (!record) return;
    // Cleared before the deactivation, so that a nested call for the same node returns early. The
    // deactivation may also change the list, so `record` is not used after it.
    record->spawned = false;
    record->pendingReturn.Dispose();
    instance.SetActive(false);
    // Its deactivation step may have spawned it anew.
    if (!IsSpawned(instance)) instance.SetParent(&GetNode());
}

void Pool::DespawnAfter(Node& instance, double seconds) {
    Instance* record = FindSpawned(instance);
    if (!record) return;
    // The latest call wins: 5 seconds, then 2, gives a return 2 seconds after the second call.
    record->pendingReturn.Dispose();
    record->pendingReturn = After(this, seconds, [this, node = Ref<Node>(instance)] {
        if (node) Despawn(*node);
    });
}

void Pool::DespawnAll() {
    for (const Instance& instance : std::vector(_instances))
        if (instance.node) Despawn(*instance.node);
}

bool Pool::IsSpawned(const Node& instance) const {
    return std::ranges::any_of(_instances,
                               [&](const Instance& own) { return own.spawned && own.node.Get() == &instance; });
}

void Pool::OnDestroy() {
    // Instances in use may hang under other parents, where destroying the pool's node would not
    // reach them.
    for (const Instance& instance : std::vector(_instances))
        if (instance.node) instance.node->Destroy();
}

// The pointer holds only until the list changes.
Pool::Instance* Pool::FindSpawned(const Node& node) {
    for (Instance& instance : _instances)
        if (instance.spawned && instance.node.Get() == &node) return &instance;
    return nullptr;
}

Pool& Pools::Get(const std::string& name) {
    if (!Find(name)) _pools[name] = Node::Create(name).Add<Pool>();
    return *_pools[name];
}

Pool* Pools::Find(const std::string& name) const {
    const auto found = _pools.find(name);
    Pool* pool = found == _pools.end() ? nullptr : found->second.Get();
    return pool && !pool->GetNode().IsDestroyed() ? pool : nullptr;
}

void Pools::Destroy(const std::string& name) {
    if (Pool* pool = Find(name)) pool->GetNode().Destroy();
}

void Pools::DestroyAll() {
    // Entries stay in the map; Find answers null for them and Get overwrites them.
    for (const auto& [name, pool] : std::map(_pools))
        Destroy(name);
}

} // namespace Platform
