/*
 * Builds the visible bike in two halves that must agree: a figure whose pieces are bound to
 * numbered bones, and a tree of nodes that move those pieces. Both take their positions from
 * BikeGeometry and the wheel sizes from the same design. The player's bike gets meshes made from
 * its own design, while rivals share a small fixed set. The rig on the Bike node is given
 * references to the nodes, and the caller gets those it needs in BikeParts.
 */
#include "art/bike/BikeModel.h"

#include "art/bike/BikeGeometry.h"
#include "art/bike/BikeRig.h"
#include "art/bike/BikeShapes.h"
#include "art/mesh/FigureMeshes.h"
#include "platform/animation/Animator.h"
#include "platform/core/Node.h"
#include "platform/render/BlobShadow.h"

namespace Tessaro::Art {

namespace {

using namespace BikeGeometry;

// The numbers are positions in the list of nodes that Assemble passes to AddTo. A change of order
// here needs the same change there, or pieces follow the wrong node.
enum Bone { ChassisBone, SteeredBone, FrontWheelBone, RearWheelBone, CrankBone, RightPedalBone, LeftPedalBone };

// From the bottom bracket to the right pedal with its arm straight up. The left pedal is the exact
// opposite, hence the subtraction below.
constexpr Vec3 PedalFromAxle{PedalReach, CrankLength, 0};
constexpr Vec2 ShadowSize{0.75f, 1.85f};

Figure BikeFigure(const BikeDesign& design, Detail detail) {
    Figure fixed = FrameShape(design, detail);
    Figure steered = ForkShape(design, detail) += HandlebarShape(design, detail);
    for (const Extra extra : design.extras) {
        // An extra may have a piece on the frame and another that turns with the handlebar, so the
        // two are merged into separate figures.
        const ExtraShapes shapes = ExtraShape(design, extra);
        fixed += shapes.fixed;
        steered += shapes.steered;
    }
    if (detail != Detail::Distant) fixed += ChainShape(design);

    // Binding comes after the extras are merged, so that they move with the same bone as the part
    // that carries them.
    Figure bike = fixed.Bind(ChassisBone) += steered.Bind(SteeredBone);
    bike += WheelShape(design, design.frontWheel, design.frontWheelSize, detail)
                .Place({FrontAxle(design.frontWheelSize)})
                .Bind(FrontWheelBone);
    bike += WheelShape(design, design.rearWheel, design.rearWheelSize, detail)
                .Place({RearAxle(design.rearWheelSize)})
                .Bind(RearWheelBone);
    bike += CrankShape(design, detail).Place({BottomBracket}).Bind(CrankBone);
    // A distant bike goes without pedals, just as it goes without a chain above.
    if (detail != Detail::Distant) {
        const Shape pedal = Box({0.09f, 0.022f, 0.07f}).Paint(Palette::Panel);
        bike.fine += Shape(pedal).Move(BottomBracket + PedalFromAxle).Bind(RightPedalBone);
        bike.fine += Shape(pedal).Move(BottomBracket - PedalFromAxle).Bind(LeftPedalBone);
    }
    return bike;
}

BikeParts Assemble(Node& root, const BikeDesign& design, const FigureMeshes& meshes) {
    // Takes positions measured from the root, whatever the parent, so the points of BikeGeometry
    // can be passed as they are even for a wheel deep below the handlebar.
    const auto add = [&](Node& parent, const char* name, Vec3 at, Quat turn = NoRotation) -> Node& {
        return AddBone(parent, name, root, {at, turn});
    };
    Node& models = root.AddChild("Models");
    Node& bike = models.AddChild("Bike");
    Node& chassis = bike.AddChild("Chassis");
    // Turns the head tube so that its x axis runs down the steering axis. A turn of the stem about
    // its own x therefore steers.
    Node& stem = add(chassis, "HeadTube", HeadTop, RotationBetween(Right, HeadBottom - HeadTop)).AddChild("Stem");
    Node& handlebar = add(stem, "Handlebar", BarClamp);
    Node& frontWheel = add(handlebar, "FrontWheel", FrontAxle(design.frontWheelSize));
    Node& rearWheel = add(chassis, "RearWheel", RearAxle(design.rearWheelSize));

    bike.Add<BlobShadow>(ShadowSize);
    bike.Add<Animator>();
    BikeRig& rig = bike.Add<BikeRig>();
    rig.HandleType = design.handlebar;
    rig.Chassis = chassis;
    rig.Stem = stem;
    rig.Handlebar = handlebar;
    // The rig spins this child, so that the wheel's own node stays free of the spin.
    rig.FrontWheel = frontWheel.AddChild("Model");
    rig.RearWheel = rearWheel.AddChild("Model");
    rig.Crank = add(chassis, "Crank", BottomBracket);
    rig.RightPedal = add(chassis, "RightPedal", BottomBracket + PedalFromAxle);
    rig.LeftPedal = add(chassis, "LeftPedal", BottomBracket - PedalFromAxle);
    // In the order of the Bone enum.
    meshes.AddTo(bike, {chassis, handlebar, rig.FrontWheel, rig.RearWheel, rig.Crank, rig.RightPedal, rig.LeftPedal});

    return {models,
            stem,
            frontWheel,
            rearWheel,
            rig.RearWheel,
            design.handlebar,
            design.frontWheelSize,
            design.rearWheelSize};
}

} // namespace

BikeParts BuildBikeModel(Node& root, const BikeDesign& design) {
    // The design is captured by copy, so the function does not depend on the caller's reference.
    return Assemble(root, design, FigureMeshes([design](Detail detail) { return BikeFigure(design, detail); }));
}

BikeParts BuildRivalBike(Node& root) {
    // Rivals appear in the middle of a race, so their bikes are made only once. Which one a rival gets is left to its
    // id, as looks must not draw on the game's chance.
    const auto painted = [](Color paint, Color rim) {
        return FigureMeshes(BikeFigure({.tube = 0.027f, .tyre = 0.03f, .paint = paint, .rim = rim}, Detail::Distant));
    };
    static const std::array bikes{painted(Palette::Paper, Palette::Hot), painted(Palette::Gold, Palette::Paper),
                                  painted(Palette::Cool, Palette::Paper)};
    // With three bikes, an index of 7 gives bike 1, the gold one. The default design is enough for
    // the nodes, because the painted bikes differ from it in tube, tyre and colours but not in
    // wheel size or handlebar.
    return Assemble(root, {}, bikes[root.Id().index % bikes.size()]);
}

std::vector<Template> HandTargetTemplates() {
    std::vector<Template> templates;
    for (int type = 0; type < BikeHandleTypeCount; ++type) {
        // Added in the order of the enum's numbers, so that a handle type can serve as the index.
        templates.emplace_back("HandTargets", [wrist = RightWrist(static_cast<BikeHandleType>(type))](Node& root) {
            root.AddChild("LeftHand").SetLocalPose(Mirrored(wrist));
            root.AddChild("RightHand").SetLocalPose(wrist);
        });
    }
    return templates;
}

} // namespace Tessaro::Art
