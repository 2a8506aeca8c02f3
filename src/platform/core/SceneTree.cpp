/*
 * Carries components through their life in the tree. Enlist queues a new one, and
 * StartNewComponents starts it at the head of the next phase pass and enlists it again, now into
 * the phase lists that RunComponents walks. Destruction has two halves: nodes and components are
 * doomed first, and FinishDestruction later runs their last steps and takes them out.
 */
#include "platform/core/SceneTree.h"

#include "platform/core/Log.h"

#include <utility>

namespace Platform {

namespace {

Node* FindActive(Node& node, std::string_view name) {
    if (!node.IsActiveInTree()) return nullptr;
    if (node.Name() == name) return &node;
    for (int i = 0; i < node.ChildCount(); ++i)
        if (Node* found = FindActive(node.Child(i), name)) return found;
    return nullptr;
}

int CountNodes(const Node& node) {
    int count = 1;
    for (int i = 0; i < node.ChildCount(); ++i)
        count += CountNodes(node.Child(i));
    return count;
}

} // namespace

// A destroyed root stays in _roots until FinishDestruction, so it is filtered out here, while
// NodeCount still counts it.
std::vector<Node*> SceneTree::Roots() const {
    std::vector<Node*> roots;
    for (const auto& root : _roots)
        if (!root->IsDestroyed()) roots.push_back(root.get());
    return roots;
}

Node* SceneTree::Find(std::string_view name) const {
    for (const auto& root : _roots)
        if (Node* found = FindActive(*root, name)) return found;
    return nullptr;
}

int SceneTree::NodeCount() const {
    int count = 0;
    for (const auto& root : _roots)
        count += CountNodes(*root);
    return count;
}

void SceneTree::Enlist(Component& component) {
    if (!component._started) {
        _unstarted.emplace_back(component);
        return;
    }
    for (const ComponentPhase phase : {ComponentPhase::Step, ComponentPhase::Frame, ComponentPhase::LateFrame}) {
        // The listed bit keeps a component from standing twice in a phase when it is switched off
        // and on between passes.
        if ((component._declinedPhases | component._listedPhases) & Component::Bit(phase)) continue;
        component._listedPhases |= Component::Bit(phase);
        _phases[static_cast<int>(phase)].emplace_back(component);
    }
}

void SceneTree::StartNewComponents() {
    // By index: a start step may activate more components, which start in the same pass.
    for (std::size_t i = 0; i < _unstarted.size(); ++i) {
        Component* component = _unstarted[i].Get();
        // An entry can be stale: destroyed, switched off again, or queued twice and already
        // started.
        if (!component || !component->_active || component->_started) continue;
        // Set before Enlist, which would otherwise queue the component here again instead of
        // giving it its phases.
        component->_started = true;
        Enlist(*component);
        Guarded(typeid(*component), [component] { component->OnStart(); });
    }
    _unstarted.clear();
}

void SceneTree::RunComponents(ComponentPhase phase) {
    static constexpr std::array Steps{&Component::OnStep, &Component::OnFrame, &Component::OnLateFrame};
    const auto step = Steps[static_cast<int>(phase)];
    std::vector<Ref<Component>>& list = _phases[static_cast<int>(phase)];

    StartNewComponents();
    // The count is fixed once the new components have started, so one enlisted by a step of this
    // pass waits for the next.
    for (std::size_t i = 0, count = list.size(); i < count; ++i) {
        Component* component = list[i].Get();
        if (component && component->_active) Guarded(typeid(*component), [&] { (component->*step)(); });
    }
    std::erase_if(list, [bit = Component::Bit(phase)](const Ref<Component>& component) {
        if (!component) return true;
        if (component->_active && !(component->_declinedPhases & bit)) return false;
        // Clearing the bit lets Enlist take the component back later.
        component->_listedPhases &= ~bit;
        return true;
    });
}

void SceneTree::RunDestroyStep(Component& component) {
    // The flag falls first, so a component doomed both by itself and with its node gets OnDestroy
    // once, and one never created gets none.
    if (std::exchange(component._created, false)) Guarded(typeid(component), [&] { component.OnDestroy(); });
}

void SceneTree::FinishDestruction() {
    // Every destruction step runs before anything is freed; a step may doom more.
    for (std::size_t nodes = 0, components = 0; nodes < _doomedNodes.size() || components < _doomedComponents.size();) {
        if (components < _doomedComponents.size()) {
            RunDestroyStep(*_doomedComponents[components++]);
            continue;
        }
        for (Component* component : _doomedNodes[nodes++]->ComponentsInTree(Include::Inactive))
            RunDestroyStep(*component);
    }
    // Components go before nodes, as freeing a node first could empty a Ref that this loop
    // follows.
    for (const Ref<Component>& component : std::exchange(_doomedComponents, {})) {
        std::erase_if(component->GetNode()._components,
                      [doomed = component.Get()](const auto& other) { return other.get() == doomed; });
        NoteChange();
    }
    // A node can already be gone with a doomed ancestor.
    for (const Ref<Node>& node : std::exchange(_doomedNodes, {}))
        if (node) node->Extract();
}

void SceneTree::DestroyCurrentScene() {
    for (Node* root : Roots())
        if (!root->_persistent) root->Destroy();
    FinishDestruction();
}

void SceneTree::DestroyEverything() {
    // The scene goes first, as it may still speak to what outlives scenes.
    DestroyCurrentScene();
    // A destroy step may add new roots, so this repeats until none is left.
    while (!_roots.empty()) {
        _roots.back()->Destroy();
        FinishDestruction();
    }
}

} // namespace Platform
