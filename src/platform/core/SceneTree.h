#pragma once

#include "platform/core/Node.h"
#include "platform/core/System.h"

#include <array>

namespace Platform {

/// Owns the top-level nodes, runs the components' steps, and carries out destruction at the end of the frame.
class SceneTree : public System {
public:
    /// The top-level nodes that are not destroyed, oldest first.
    std::vector<Node*> Roots() const;
    /// The first node of that name that is active in the tree, or null. It walks everything: not for every frame.
    Node* Find(std::string_view name) const;

    /// The first `T` in the whole tree, or null. It walks everything: not for every frame.
    template <class T>
    T* FindComponent(Include include = Include::Active) const {
        for (const auto& root : _roots)
            if (T* match = root->Matches(include) ? root->GetInTree<T>(include) : nullptr) return match;
        return nullptr;
    }

    template <class T>
    std::vector<T*> FindComponents(Include include = Include::Active) const {
        std::vector<T*> matches;
        for (const auto& root : _roots)
            if (root->Matches(include)) root->CollectInTree(include, matches);
        return matches;
    }

    int NodeCount() const;
    /// Changes whenever a node or component is added, moved, removed, or a node is switched on or off.
    std::uint64_t Revision() const { return _revision; }

private:
    friend class Component;
    friend class Engine;
    friend class Node;
    friend class SceneLoader;

    void NoteChange() { ++_revision; }
    /// Takes a component that has become active into the phases it wants.
    void Enlist(Component& component);
    void StartNewComponents();
    void RunComponents(ComponentPhase phase);

    void Doom(Node& node) { _doomedNodes.emplace_back(node); }
    void Doom(Component& component) { _doomedComponents.emplace_back(component); }
    void FinishDestruction();
    void DestroyCurrentScene();
    void DestroyEverything();
    static void RunDestroyStep(Component& component);

    Node::NodeList _roots;
    std::vector<Ref<Component>> _unstarted;
    std::array<std::vector<Ref<Component>>, 3> _phases;
    std::vector<Ref<Node>> _doomedNodes;
    std::vector<Ref<Component>> _doomedComponents;
    std::uint64_t _revision = 0;
};

} // namespace Platform
