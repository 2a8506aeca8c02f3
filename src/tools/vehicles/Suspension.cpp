/*
 * Moves the visible arms, fork legs and coils along with the physics bodies, and copies settings
 * between a vehicle's lists and those followers. On activation a follower looks up its vehicle,
 * and an arm also hangs up its coil. While connected, it poses its node in each late frame and
 * then raises OnUpdade for whatever rides on it. The Set methods read settings from the followers
 * into the lists and the Update methods write them back, which relies on both lists having the
 * same order.
 */
#include "tools/vehicles/Suspension.h"

#include <tuple>

namespace Halvoss {

namespace {

constexpr std::string_view ForkPivotName = "LineralAbsorberPivot";

bool NameHas(const Node& node, std::string_view part) {
    return node.Name().find(part) != std::string::npos;
}

std::vector<Node*> FollowerNodes(Node& root, std::string_view kind) {
    std::vector<Node*> nodes = NodesOf(root);
    std::erase_if(nodes, [&](const Node* node) {
        // The pivot that LineralAbsorber::OnActivate adds has the kind in its own name, so without
        // the last test a later collection would make it a follower too.
        return !NameHas(*node, kind) || NameHas(*node, "Joint") || node->Name() == ForkPivotName;
    });
    return nodes;
}

template <class Follower>
std::vector<Ref<Follower>> FollowersOn(std::span<Node* const> nodes) {
    std::vector<Ref<Follower>> followers;
    for (Node* node : nodes)
        followers.emplace_back(node->GetOrAdd<Follower>());
    return followers;
}

template <class Follower>
auto ParametersOf(const std::vector<Ref<Follower>>& followers) {
    std::vector<typename Follower::Parameters> values;
    for (const Ref<Follower>& follower : followers)
        values.push_back(follower->parameters);
    return values;
}

template <class Follower>
void HandOn(std::vector<typename Follower::Parameters>& values, const std::vector<Ref<Follower>>& followers) {
    // Settings go to the follower, while the node's name comes back into the list. A list shorter
    // than the followers makes at() throw; surplus settings are left alone.
    for (std::size_t i = 0; i < followers.size(); ++i) {
        followers[i]->parameters = values.at(i);
        values[i].name = followers[i]->GetNode().Name();
    }
}

} // namespace

std::vector<Node*> NodesOf(Node& root) {
    std::vector<Node*> nodes{&root};
    for (Node* child : root.Children())
        std::ranges::copy(NodesOf(*child), std::back_inserter(nodes));
    return nodes;
}

// The coil.

void Spring::SetParent(Node& parent, Node* carrier) {
    if (!IsComplete()) return SetEnabled(false);
    springDownDetail->SetParent(&parent, Keep::WorldPose);
    springUpDetail->SetParent(&parent, Keep::WorldPose);
    downDetailParent = carrier;
    // The offset is kept in the carrier's frame, and OnLateFrame turns it back into a world
    // position. Without a carrier, OnLateFrame switches the coil off.
    if (carrier) localPosition = VectorOperator::getLocalPosition(*carrier, springDownDetail->Position());
}

void Spring::TryToSet(Node& root) {
    // The first match wins, so "Spring" has to stand last: "SpringUpDetail" then goes to the upper
    // mount and not to the coil. When several nodes match one part, the last in depth-first order
    // stays.
    const std::array<std::pair<std::string_view, Ref<Node>*>, 5> parts{{{"DownDetail", &springDownDetail},
                                                                        {"UpDetail", &springUpDetail},
                                                                        {"DownPivot", &downPivot},
                                                                        {"UpPivot", &upPivot},
                                                                        {"Spring", &spring}}};
    for (Node* node : NodesOf(root)) {
        const auto part = std::ranges::find_if(parts, [&](const auto& each) { return NameHas(*node, each.first); });
        if (part != parts.end()) *part->second = node;
    }
}

void Spring::TryToSetFromEditorWindow(Ref<Node> downDetail, Ref<Node> upDetail, Ref<Node> down, Ref<Node> up,
                                      Ref<Node> coil) {
    springDownDetail = downDetail;
    springUpDetail = upDetail;
    downPivot = down;
    upPivot = up;
    spring = coil;
}

void Spring::OnStart() {
    if (!IsComplete()) return SetEnabled(false);
    // Whatever pose the vehicle has at this moment counts as unstretched; OnLateFrame scales the
    // coil against it.
    springStartScale = spring->LocalScale();
    detailsStartDistance = Length();
}

void Spring::OnLateFrame() {
    if (!downDetailParent) return SetEnabled(false);
    // A coil may stand upright, but it never lies across the vehicle.
    const Vec3 across = springUpDetail->Parent()->Right();
    // The lower mount is placed before either one turns, since both directions depend on where it
    // is.
    springDownDetail->SetPosition(VectorOperator::getWordPosition(*downDetailParent, localPosition));
    springDownDetail->LookAt(springUpDetail->Position(), across);
    springUpDetail->LookAt(springDownDetail->Position(), across);
    // Pivots 0.4 apart at the start and 0.3 now give 0.75 times the first z scale. The test avoids
    // a division by zero when both began in the same place.
    if (detailsStartDistance > 0) spring->SetLocalScale(springStartScale * Vec3(1, 1, Length() / detailsStartDistance));
}

// The followers.

void Absorber::FindRoot() {
    const Vehicle* vehicle = GetNode().GetInParents<Vehicle>();
    root = vehicle ? &vehicle->GetNode() : nullptr;
}

bool AngularAbsorber::Parameters::operator==(const Parameters& other) const {
    return std::tie(torque, damper, limit, mass) == std::tie(other.torque, other.damper, other.limit, other.mass);
}

void AngularAbsorber::OnActivate() {
    FindRoot();
    if (body) springDetail = body->GetNode().Get<Spring>();
    // Remembers an arm that is mounted upside down: an up axis against the vehicle's gives -1, and
    // OnLateFrame then keeps the arm that way instead of flipping it over.
    upDirection = glm::dot(GetNode().Up(), root->Up()) >= 0 ? 1 : -1;
    if (!springDetail || !connectedBody) return;
    const Steering* head = GetNode().GetInParents<Steering>();
    // Below a steering head the coil hangs from the head and turns with it. The arm itself carries
    // the lower mount.
    springDetail->SetParent(head ? head->GetNode() : *root, &GetNode());
}

void AngularAbsorber::OnLateFrame() {
    if (!connectedBody) return;
    GetNode().SetRotation(LookRotation(body->GetNode().Forward(), root->Up() * upDirection));
    // Raised last, so that a listening wheel places itself by the arm's new pose.
    CallUpdate();
}

bool LineralAbsorber::Parameters::operator==(const Parameters& other) const {
    return std::tie(force, damper, limit, mass) == std::tie(other.force, other.damper, other.limit, other.mass);
}

void LineralAbsorber::OnActivate() {
    FindRoot();
    steering = root->GetInTree<Steering>();
    // A later activation must not insert a second pivot, nor take a compressed fork for the rest
    // position.
    if (_pivot) return;
    // The pivot takes over the leg's place and resting pose, and the leg becomes its child. A
    // local position of zero then means rest, so OnLateFrame can write the travel straight into
    // it.
    _pivot = GetNode().Parent()->AddChild(std::string(ForkPivotName));
    _pivot->SetLocalPose(GetNode().LocalPose());
    GetNode().SetParent(_pivot.Get(), Keep::WorldPose);
    if (joint) jointStartPosition = JointPosition();
}

void LineralAbsorber::OnLateFrame() {
    if (!connectedBody) return;
    GetNode().SetRotation(LookRotation(body->GetNode().Forward(), steering->GetNode().Up()));
    // The joint's shift is measured in the vehicle's frame, so driving along does not count as
    // travel. It is then turned into world directions to compare it with the joint's forward axis.
    const Vec3 travel = root->Rotation() * (JointPosition() - jointStartPosition);
    const float side = glm::dot(travel, joint->GetNode().Forward()) > 0 ? 1 : -1;
    // The whole length counts, with the sign from above: a shift of 0.05 against the joint's
    // forward axis puts the leg at z -0.05.
    GetNode().SetLocalPosition(Forward * side * glm::length(travel));
    CallUpdate();
}

Vec3 LineralAbsorber::JointPosition() const {
    return VectorOperator::getLocalPosition(*root, joint->GetNode().Position());
}

// The vehicles.

void QuadBike::SetAngularAbsorbers() {
    // Both lists are rebuilt together, so that entry i of one belongs to entry i of the other, as
    // HandOn expects.
    angularAbsorbers = FollowersOn<AngularAbsorber>(FollowerNodes(GetNode(), "AngularAbsorber"));
    angularAbsorbersParameters = ParametersOf(angularAbsorbers);
}

void QuadBike::UpdateAngularAbsorbers() {
    HandOn(angularAbsorbersParameters, angularAbsorbers);
}

void QuadBike::TryToSetAngularAbsorbersFromEditorWindow(std::span<Node* const> nodes,
                                                        std::span<const Spring* const> springs,
                                                        std::span<const AngularAbsorber::Parameters> values) {
    angularAbsorbers = FollowersOn<AngularAbsorber>(nodes);
    // Stored but not applied: UpdateAngularAbsorbers hands them to the arms and needs at least one
    // entry per arm.
    angularAbsorbersParameters.assign(values.begin(), values.end());
    // There may be fewer springs than nodes, or null ones among them; those arms keep the coil
    // they have.
    for (std::size_t i = 0; i < std::min(nodes.size(), springs.size()); ++i) {
        const Spring* model = springs[i];
        if (!model) continue;
        // An arm that has not been active yet has not looked for its coil.
        AngularAbsorber& arm = *angularAbsorbers[i];
        if (!arm.springDetail) arm.springDetail = (arm.body ? arm.body->GetNode() : arm.GetNode()).GetOrAdd<Spring>();
        arm.springDetail->TryToSetFromEditorWindow(model->springDownDetail, model->springUpDetail, model->downPivot,
                                                   model->upPivot, model->spring);
    }
}

void MotoBike::SetAbsorbers() {
    SetAngularAbsorbers();
    SetLineralAbsorbers();
}

void MotoBike::UpdateAbsorbers() {
    UpdateAngularAbsorbers();
    UpdateLineralAbsorbers();
}

void MotoBike::SetLineralAbsorbers() {
    lineralAbsorbers = FollowersOn<LineralAbsorber>(FollowerNodes(GetNode(), "LineralAbsorber"));
    lineralAbsorbersParameters = ParametersOf(lineralAbsorbers);
}

void MotoBike::UpdateLineralAbsorbers() {
    HandOn(lineralAbsorbersParameters, lineralAbsorbers);
}

void MotoBike::TryToSetLineralAbsorbersFromEditorWindow(std::span<Node* const> nodes,
                                                        std::span<const LineralAbsorber::Parameters> values) {
    // The nodes are taken as given, without the name test of SetLineralAbsorbers, and gain a
    // follower if they have none.
    lineralAbsorbers = FollowersOn<LineralAbsorber>(nodes);
    lineralAbsorbersParameters.assign(values.begin(), values.end());
}

} // namespace Halvoss
