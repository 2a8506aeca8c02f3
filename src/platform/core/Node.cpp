/*
 * Keeps the tree of nodes: ownership, activation, destruction and world transforms. A node lives
 * in its parent's list, or in the SceneTree's roots without one, and Insert and Extract move it
 * between lists. Changes to activity go through RefreshActivation, which updates flags down the
 * tree and then runs component steps. Changes to a pose only mark world values stale, and
 * RecomputeWorld rebuilds them. Destroyed nodes stay in their lists until the end of the frame, so
 * lookups have to skip them.
 */
#include "platform/core/Node.h"

#include "platform/core/Log.h"
#include "platform/core/SceneTree.h"
#include "platform/reactive/Timers.h"

#include <glm/gtc/matrix_inverse.hpp>

namespace Platform {

Node& Node::Create(std::string name) {
    Node& node = Insert(std::make_unique<Node>(std::move(name)), nullptr);
    node.RefreshActivation();
    return node;
}

std::string Node::Path() const {
    return _parent ? _parent->Path() + '/' + _name : _name;
}

void Node::SetLayerInTree(int layer) {
    _layer = layer;
    for (const auto& child : _children)
        child->SetLayerInTree(layer);
}

void Node::SetActive(bool active) {
    if (active == _active) return;
    _active = active;
    RefreshActivation();
}

void Node::Destroy() {
    if (_destroyed) return;
    // Set first, so that a Destroy call from a callback returns at once and RefreshActivation
    // finds the node inactive. MarkDestroyed comes last, so that OnDeactivate runs before the
    // Lifetime groups of the subtree are disposed.
    _destroyed = true;
    Use<SceneTree>().Doom(*this);
    RefreshActivation();
    MarkDestroyed();
}

void Node::DestroyAfter(double seconds) {
    After(this, seconds, [this] { Destroy(); });
}

void Node::DestroyChildren() {
    // Children() returns a copy, so callbacks that add or move children do not disturb this loop.
    for (Node* child : Children())
        child->Destroy();
}

void Node::KeepAcrossScenes() {
    SetParent(nullptr, Keep::WorldPose);
    // Set after SetParent, which clears the flag whenever it moves a node.
    _persistent = true;
}

void Node::SetParent(Node* parent, Keep keep) {
    if (parent == _parent || _destroyed) return;
    // IsInside counts a node as inside itself, so this also rejects the node as its own parent. A
    // cycle would make the recursive walks endless.
    if (parent && parent->IsInside(*this)) throw std::invalid_argument("Cannot put " + Path() + " inside itself");

    // Read before the move, because both values depend on the old parent.
    const Pose worldPose = WorldPose();
    const Vec3 worldScale = WorldScale();
    Insert(Extract(), parent);
    _persistent = false;
    if (keep == Keep::WorldPose) {
        SetWorldPose(worldPose);
        const Vec3 parentScale = parent ? parent->WorldScale() : Vec3(1);
        // A world scale of 2 under a parent scale of 4 needs a local scale of 0.5. If the parent
        // is flat on any axis, no local scale can restore the old size, and the present one stays.
        if (parentScale.x * parentScale.y * parentScale.z != 0) SetLocalScale(worldScale / parentScale);
    }
    RefreshActivation();
    // The node now belongs to a destroyed parent and shares its end.
    if (parent && parent->_destroyed) MarkDestroyed();
}

Node& Node::AddChild(std::string name) {
    Node& child = Insert(std::make_unique<Node>(std::move(name)), this);
    child._layer = _layer;
    // Copied directly, without a refresh; Attach runs the steps of components that are added
    // later.
    child._activeInTree = _activeInTree;
    if (_destroyed) child.MarkDestroyed();
    return child;
}

std::vector<Node*> Node::Children() const {
    std::vector<Node*> children;
    // Destroyed children are hidden from living parents, but a destroyed parent still lists them,
    // so cleanup code can walk its subtree.
    for (const auto& child : _children)
        if (!child->_destroyed || _destroyed) children.push_back(child.get());
    return children;
}

int Node::SiblingIndex() const {
    const NodeList& siblings = ListUnder(_parent);
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Node>::get) - siblings.begin());
}

// The index counts the list without this node, since it is taken out first: in A, B, C, moving A
// to 2 gives B, C, A. Indices out of range are clamped to the ends.
void Node::SetSiblingIndex(int index) {
    std::unique_ptr<Node> self = Extract();
    NodeList& siblings = ListUnder(_parent);
    siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), std::move(self));
}

bool Node::IsInside(const Node& ancestor) const {
    return this == &ancestor || (_parent && _parent->IsInside(ancestor));
}

Node* Node::Find(std::string_view path) const {
    const std::size_t slash = path.find('/');
    for (const auto& child : _children) {
        if (child->_name != path.substr(0, slash) || (child->_destroyed && !_destroyed)) continue;
        // The first usable child with a matching name decides. If the rest of the path is not
        // below it, a later sibling of the same name is not tried.
        return slash == std::string_view::npos ? child.get() : child->Find(path.substr(slash + 1));
    }
    return nullptr;
}

// Searches depth first: a child, then everything below it, then the next child. The node itself is
// not considered.
Node* Node::FindInTree(std::string_view name) const {
    for (const auto& child : _children) {
        if (child->_destroyed && !_destroyed) continue;
        if (child->_name == name) return child.get();
        if (Node* found = child->FindInTree(name)) return found;
    }
    return nullptr;
}

void Node::SetLocalScale(Vec3 scale) {
    if (scale == _scale) return;
    _scale = scale;
    InvalidateWorld();
}

void Node::SetLocalPose(const Pose& pose) {
    if (pose == _local) return;
    _local = pose;
    InvalidateWorld();
}

Vec3 Node::WorldScale() const {
    return _parent ? _parent->WorldScale() * _scale : _scale;
}

void Node::SetPosition(Vec3 position) {
    SetLocalPosition(_parent ? _parent->ToLocal(position) : position);
}

void Node::SetRotation(Quat rotation) {
    // The conjugate of a unit quaternion is its inverse, so this cancels the parent's rotation and
    // leaves the local part.
    SetLocalRotation(_parent ? glm::conjugate(_parent->Rotation()) * rotation : rotation);
}

void Node::SetWorldPose(const Pose& pose) {
    SetPosition(pose.position);
    SetRotation(pose.rotation);
}

Vec3 Node::ToLocal(Vec3 worldPoint) const {
    // The upper 3x3 part holds rotation and scale without translation, which is why the node's
    // position is subtracted from the point.
    const glm::mat3 axes(WorldMatrix());
    // A node that is scaled to nothing has every point at its origin.
    return glm::determinant(axes) == 0 ? Vec3(0) : glm::inverse(axes) * (worldPoint - Position());
}

// Does not touch activation; callers set or refresh it once the node is in place.
Node& Node::Insert(std::unique_ptr<Node> node, Node* parent) {
    node->_parent = parent;
    node->InvalidateWorld();
    Use<SceneTree>().NoteChange();
    return *ListUnder(parent).emplace_back(std::move(node));
}

Node::NodeList& Node::ListUnder(Node* parent) {
    return parent ? parent->_children : Use<SceneTree>()._roots;
}

// The caller becomes the owner and must insert the node again, or it is freed when the returned
// pointer goes. _parent still names the old parent.
std::unique_ptr<Node> Node::Extract() {
    NodeList& siblings = ListUnder(_parent);
    const auto position = siblings.begin() + SiblingIndex();
    std::unique_ptr<Node> self = std::move(*position);
    siblings.erase(position);
    Use<SceneTree>().NoteChange();
    return self;
}

Component& Node::Attach(std::unique_ptr<Component> component) {
    Component& attached = *_components.emplace_back(std::move(component));
    attached._node = this;
    Use<SceneTree>().NoteChange();
    // Comes before the two calls below, so that on a destroyed node neither OnCreate nor
    // OnActivate runs.
    if (_destroyed) attached.MarkDestroyed();
    // Reconcile activates only created components, so creation has to come first.
    attached.CreateIfDue();
    attached.Reconcile();
    return attached;
}

void Node::ThrowMissing(const std::type_info& type) const {
    throw std::logic_error(Path() + " has no " + TypeName(type));
}

// All flags change before any step runs, and each step checks them again, so a step may switch any node on or off.
// The pointers stay good meanwhile, since nothing is freed before the end of the frame.
void Node::RefreshActivation() {
    std::vector<Component*> affected;
    UpdateActiveFlags(affected);
    Use<SceneTree>().NoteChange();
    for (Component* component : affected)
        component->CreateIfDue();
    for (Component* component : affected)
        component->Reconcile();
}

void Node::UpdateActiveFlags(std::vector<Component*>& affected) {
    const bool active = _active && !_beingBuilt && !_destroyed && (!_parent || _parent->_activeInTree);
    // If this node's state stays the same, nothing below it can change either, so the walk ends
    // here.
    if (active == _activeInTree) return;
    _activeInTree = active;
    for (const auto& component : _components)
        affected.push_back(component.get());
    for (const auto& child : _children)
        child->UpdateActiveFlags(affected);
}

void Node::MarkDestroyed() {
    _destroyed = true;
    Lifetime().Dispose();
    for (const auto& component : _components)
        component->MarkDestroyed();
    for (const auto& child : _children)
        child->MarkDestroyed();
}

void Node::InvalidateWorld() {
    // A stale node has only stale descendants, so the walk can stop. This holds because
    // RecomputeWorld asks the parent for its matrix before it clears a node's own flag.
    if (_worldStale) return;
    _worldStale = true;
    for (const auto& child : _children)
        child->InvalidateWorld();
}

void Node::RecomputeWorld() const {
    const glm::mat3 axes = glm::mat3_cast(_local.rotation);
    // Each rotation axis is multiplied by its scale, and the position fills the last column, so
    // points are scaled, rotated, then moved. With no rotation, x scale 2 and x position 5, x = 1
    // lands at 7.
    const Mat4 local(Vec4(axes[0] * _scale.x, 0), Vec4(axes[1] * _scale.y, 0), Vec4(axes[2] * _scale.z, 0),
                     Vec4(_local.position, 1));
    _worldMatrix = _parent ? _parent->WorldMatrix() * local : local;
    _worldRotation = _parent ? _parent->_worldRotation * _local.rotation : _local.rotation;
    _worldStale = false;
    // Counts recomputations, not writes: several pose changes before the next one raise it once.
    ++_poseVersion;
}

} // namespace Platform
