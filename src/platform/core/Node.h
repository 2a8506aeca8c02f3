#pragma once

#include "platform/core/Component.h"
#include "platform/core/Template.h"
#include "platform/math/Math.h"

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>

namespace Platform {

/// Which nodes a search below a node looks at.
enum class Include { Active, Inactive };
/// What stays the same when a node gets another parent.
enum class Keep { LocalPose, WorldPose };

/// A named object in the scene: a pose, components, and children that it owns.
class Node final : public Object {
public:
    /// A new, active node at the top of the current scene.
    static Node& Create(std::string name);

    explicit Node(std::string name) : _name(std::move(name)) {}

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    /// The names from the top down, joined by "/".
    std::string Path() const;
    const std::string& Tag() const { return _tag; }
    void SetTag(std::string_view tag) { _tag = tag; }
    /// 0..31; cameras and collisions choose by it. A child starts on the layer of its parent.
    int Layer() const { return _layer; }
    void SetLayer(int layer) { _layer = layer; }
    void SetLayerInTree(int layer);
    /// The template that this node is the root of an instance of, or an empty one.
    const Template& Source() const { return _source; }

    // Life.

    /// This node's own switch.
    bool IsActive() const { return _active; }
    /// Switched on, as are all its ancestors.
    bool IsActiveInTree() const { return _activeInTree; }
    void SetActive(bool active);

    /// Deactivates the node and all below it and drops their callbacks now; destroys them at the end of the frame.
    void Destroy();
    /// Destroys the node after `seconds` of game time.
    void DestroyAfter(double seconds);
    void DestroyChildren();
    /// Destroy was called on it or on an ancestor.
    bool IsDestroyed() const { return _destroyed; }
    /// Moves the node to the top of the tree, where no scene load destroys it.
    void KeepAcrossScenes();

    // Tree.

    Node* Parent() const { return _parent; }
    /// Null moves the node to the top of the current scene.
    void SetParent(Node* parent, Keep keep = Keep::LocalPose);
    /// On an active node, the child is active at once; to wire it up first, use Instantiate.
    Node& AddChild(std::string name);
    /// Destroyed children count until the end of the frame.
    int ChildCount() const { return static_cast<int>(_children.size()); }
    Node& Child(int index) const { return *_children.at(index); }
    /// A copy of the list without destroyed children, safe to walk while it changes.
    std::vector<Node*> Children() const;
    int SiblingIndex() const;
    /// Clamped to the list; later siblings of a canvas are drawn on top.
    void SetSiblingIndex(int index);
    /// True for `ancestor` itself too.
    bool IsInside(const Node& ancestor) const;
    /// The child of that name, or the one at a path such as "body/wheel"; null when there is none.
    Node* Find(std::string_view path) const;
    /// The first node of that name anywhere below, depth first.
    Node* FindInTree(std::string_view name) const;

    // Components. `T` may also be a base class or an interface.

    /// On a node that is active in the tree, the component's creation and activation steps run before this returns.
    template <class T, class... Args>
    T& Add(Args&&... args) {
        return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
    }

    /// The first `T` on this node, or null.
    template <class T>
    T* Get() const {
        for (const auto& component : _components)
            if (T* match = As<T>(component.get())) return match;
        return nullptr;
    }

    /// As Get, but throws when there is none.
    template <class T>
    T& Require() const {
        if (T* match = Get<T>()) return *match;
        ThrowMissing(typeid(T));
    }

    template <class T>
    T& GetOrAdd() {
        T* match = Get<T>();
        return match ? *match : Add<T>();
    }

    /// The first `T` on this node or the nearest ancestor that has one.
    template <class T>
    T* GetInParents() const {
        for (const Node* node = this; node; node = node->_parent)
            if (T* match = node->Get<T>()) return match;
        return nullptr;
    }

    /// The first `T` on this node or below it, depth first. Include::Active passes over children that are switched off.
    template <class T>
    T* GetInTree(Include include = Include::Active) const {
        if (T* match = Get<T>()) return match;
        for (const auto& child : _children)
            if (T* match = child->Matches(include) ? child->GetInTree<T>(include) : nullptr) return match;
        return nullptr;
    }

    template <class T>
    std::vector<T*> GetAllInTree(Include include = Include::Active) const {
        std::vector<T*> matches;
        CollectInTree(include, matches);
        return matches;
    }

    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

    // Pose, relative to the parent.

    Vec3 LocalPosition() const { return _local.position; }
    Quat LocalRotation() const { return _local.rotation; }
    Vec3 LocalEuler() const { return ToEuler(_local.rotation); }
    Vec3 LocalScale() const { return _scale; }
    const Pose& LocalPose() const { return _local; }
    void SetLocalPosition(Vec3 position) { SetLocalPose({position, _local.rotation}); }
    void SetLocalRotation(Quat rotation) { SetLocalPose({_local.position, rotation}); }
    void SetLocalEuler(Vec3 degrees) { SetLocalRotation(FromEuler(degrees)); }
    void SetLocalScale(Vec3 scale);
    void SetLocalScale(float scale) { SetLocalScale(Vec3(scale)); }
    void SetLocalPose(const Pose& pose);

    // Pose, in the world.

    Vec3 Position() const { return WorldMatrix()[3]; }
    Quat Rotation() const { return RefreshWorld(), _worldRotation; }
    Vec3 Euler() const { return ToEuler(Rotation()); }
    Pose WorldPose() const { return {Position(), Rotation()}; }
    Vec3 WorldScale() const;
    const Mat4& WorldMatrix() const { return RefreshWorld(), _worldMatrix; }
    /// Changes whenever the world matrix may have; cheaper to compare than the matrix.
    std::uint32_t PoseVersion() const { return RefreshWorld(), _poseVersion; }
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    void SetEuler(Vec3 degrees) { SetRotation(FromEuler(degrees)); }
    void SetWorldPose(const Pose& pose);

    Vec3 Forward() const { return Rotation() * Platform::Forward; }
    Vec3 Right() const { return Rotation() * Platform::Right; }
    Vec3 Up() const { return Rotation() * Platform::Up; }
    /// Looking at its own position keeps the rotation.
    void LookAt(Vec3 target, Vec3 up = Platform::Up) { SetRotation(LookRotation(target - Position(), up, Rotation())); }
    /// Turns about the node's own axes.
    void Rotate(Vec3 degrees) { SetLocalRotation(glm::normalize(_local.rotation * FromEuler(degrees))); }
    Vec3 ToWorld(Vec3 localPoint) const { return WorldMatrix() * Vec4(localPoint, 1); }
    Vec3 ToLocal(Vec3 worldPoint) const;

private:
    friend class SceneTree;
    friend Node& Instantiate(const Template&, Node*, const Builder&);

    using NodeList = std::vector<std::unique_ptr<Node>>;

    /// A final class has no heirs, so comparing the exact type is enough, and much cheaper than a cast that searches
    /// the hierarchy; the canvas walk asks for such classes at every node of every frame.
    template <class T>
    static T* As(Component* component) {
        if constexpr (std::is_final_v<T>) {
            return typeid(*component) == typeid(T) ? static_cast<T*>(component) : nullptr;
        } else {
            return dynamic_cast<T*>(component);
        }
    }

    static Node& Insert(std::unique_ptr<Node> node, Node* parent);
    static NodeList& ListUnder(Node* parent);
    std::unique_ptr<Node> Extract();
    Component& Attach(std::unique_ptr<Component> component);
    [[noreturn]] void ThrowMissing(const std::type_info& type) const;

    bool Matches(Include include) const { return !_destroyed && (_active || include == Include::Inactive); }
    std::vector<Component*> ComponentsInTree(Include include) const { return GetAllInTree<Component>(include); }
    /// Adds the `T`s on this node and below, depth first; below a destroyed node, destroyed ones too.
    template <class T>
    void CollectInTree(Include include, std::vector<T*>& into) const {
        for (const auto& component : _components)
            if (T* match = As<T>(component.get())) into.push_back(match);
        for (const auto& child : _children)
            if (_destroyed || child->Matches(include)) child->CollectInTree(include, into);
    }

    void RefreshActivation();
    void UpdateActiveFlags(std::vector<Component*>& affected);
    void MarkDestroyed();

    void InvalidateWorld();
    void RefreshWorld() const {
        if (_worldStale) RecomputeWorld();
    }
    void RecomputeWorld() const;

    std::string _name;
    std::string _tag;
    Template _source;
    Node* _parent = nullptr;
    NodeList _children;
    std::vector<std::unique_ptr<Component>> _components;

    Pose _local;
    Vec3 _scale{1};
    mutable Mat4 _worldMatrix{1};
    mutable Quat _worldRotation = NoRotation;
    mutable std::uint32_t _poseVersion = 0;
    mutable bool _worldStale = true;

    int _layer = 0;
    bool _active = true;
    bool _activeInTree = false;
    bool _beingBuilt = false;
    bool _destroyed = false;
    bool _persistent = false;
};

} // namespace Platform
