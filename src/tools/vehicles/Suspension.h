// What is seen of a vehicle's suspension, and the two vehicles that have one. The springing itself is done by joints.
#pragma once

#include "tools/vehicles/Vehicle.h"

#include <span>

namespace Halvoss {

/// A coil between two mounts, which face each other.
class Spring : public Component {
public:
    /// Hangs both mounts under `parent`; the lower one then moves with `carrier`.
    void SetParent(Node& parent, Node* carrier);
    /// Finds the five parts below `root` by their names.
    void TryToSet(Node& root);
    void TryToSetFromEditorWindow(Ref<Node> downDetail, Ref<Node> upDetail, Ref<Node> down, Ref<Node> up,
                                  Ref<Node> coil);

    // Set by the template.
    Ref<Node> springDownDetail;
    Ref<Node> springUpDetail;
    Ref<Node> downPivot;
    Ref<Node> upPivot;
    Ref<Node> spring; ///< Stretched along its z.

    Vec3 springStartScale{1};
    float detailsStartDistance = 0;
    Ref<Node> downDetailParent;
    Vec3 localPosition{0};

private:
    void OnStart() override;
    void OnLateFrame() override;
    bool IsComplete() const { return springDownDetail && springUpDetail && downPivot && upPivot && spring; }
    float Length() const { return glm::distance(downPivot->Position(), upPivot->Position()); }
};

/// Follows a moving part of the suspension.
class Absorber : public Component {
public:
    void CallUpdate() const { OnUpdade.Emit(); }

    /// Raised after it has moved.
    Signal<> OnUpdade;

    // Set by the template.
    Ref<RigidBody> body;
    Ref<RigidBody> connectedBody; ///< Without it, nothing is followed.
    Ref<FixedJoint> joint;        ///< Holds the wheel's hub to `body`.

    Ref<Node> root;

protected:
    Absorber() = default;
    void FindRoot();
};

/// A swinging arm, which reaches along its z.
class AngularAbsorber : public Absorber {
public:
    struct Parameters {
        std::string name;
        float torque = 0;
        float damper = 0;
        float limit = 0;
        float mass = 0;

        /// The name does not count.
        bool operator==(const Parameters& other) const;
    };

    Parameters parameters;
    Ref<Spring> springDetail;
    float upDirection = 1;

private:
    void OnActivate() override;
    void OnLateFrame() override;
};

/// A fork leg, which slides along its z.
class LineralAbsorber : public Absorber {
public:
    struct Parameters {
        std::string name;
        float force = 0;
        float damper = 0;
        float limit = 0;
        float mass = 0;

        /// The name does not count.
        bool operator==(const Parameters& other) const;
    };

    Parameters parameters;
    Ref<Steering> steering;
    Vec3 jointStartPosition{0};

private:
    void OnActivate() override;
    void OnLateFrame() override;
    Vec3 JointPosition() const;

    Ref<Node> _pivot;
};

/// A vehicle on swinging arms. All of its operations are for authoring.
class QuadBike : public Vehicle {
public:
    void SetAbsorbers() override { SetAngularAbsorbers(); }
    void UpdateAbsorbers() override { UpdateAngularAbsorbers(); }

    /// Collects the nodes with "AngularAbsorber" but not "Joint" in their names.
    void SetAngularAbsorbers();
    void UpdateAngularAbsorbers();
    void TryToSetAngularAbsorbersFromEditorWindow(std::span<Node* const> nodes, std::span<const Spring* const> springs,
                                                  std::span<const AngularAbsorber::Parameters> values);

    std::vector<AngularAbsorber::Parameters> angularAbsorbersParameters;
    std::vector<Ref<AngularAbsorber>> angularAbsorbers;
};

/// One that has a fork as well.
class MotoBike : public QuadBike {
public:
    void SetAbsorbers() override;
    void UpdateAbsorbers() override;

    /// Collects the nodes with "LineralAbsorber" but not "Joint" in their names.
    void SetLineralAbsorbers();
    void UpdateLineralAbsorbers();
    void TryToSetLineralAbsorbersFromEditorWindow(std::span<Node* const> nodes,
                                                  std::span<const LineralAbsorber::Parameters> values);

    std::vector<LineralAbsorber::Parameters> lineralAbsorbersParameters;
    std::vector<Ref<LineralAbsorber>> lineralAbsorbers;
};

/// `root` and every node below it, depth first.
std::vector<Node*> NodesOf(Node& root);

} // namespace Halvoss
