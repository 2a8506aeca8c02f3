/*
 * Builds the node trees of riders and helmets. Both kinds of rider go through Assemble: the bones
 * come first, the skin is bound to them, and an Animator, a RiderRig and a BodyRig are then set up
 * over the same nodes. BuildRiderModel makes its skin for whichever Detail is asked for, while a
 * rival is cut once at Distant with the helmet worked into the skin, so its template only has to
 * assemble nodes. A helmet model is a mesh without bones.
 */
#include "art/rider/RiderModel.h"

#include "art/DesignReader.h"
#include "art/mesh/FigureMeshes.h"
#include "art/rider/Helmets.h"
#include "art/rider/RiderRig.h"
#include "art/rider/RiderShapes.h"
#include "platform/animation/Animator.h"
#include "platform/animation/BodyRig.h"
#include "platform/core/Node.h"

namespace Tessaro::Art {

namespace {

using namespace Skeleton;
using BoneNodes = std::array<Ref<Node>, BoneCount>;

/// The look target of a race lies near the front wheel; the face should stay up all the same.
constexpr float GazePitchLimit = 4;

// Adds each parent before its children, because the parent is looked up in the array that is being
// filled. Positions are those of the rest pose, measured from the root and not from the parent.
// Only the shoulders depend on `build`: 1.1 puts them at x = ±0.189.
BoneNodes AddSkeleton(Node& root, float build) {
    BoneNodes bones;
    const auto add = [&](int bone, Ref<Node> parent, std::string name, Vec3 at) {
        bones[bone] = AddBone(*parent, std::move(name), root, {at});
    };
    const auto addLimb = [&](int first, Bone parent, const std::string& name, const LimbSize& size, float side) {
        const Vec3 top = size.root * Vec3(side, 1, 1);
        add(first + Upper, bones[parent], name, top);
        // Joint and Lower start at the same point and both hang from Upper, so either can turn
        // without the other. On a leg they lie at 0.9 - 0.42 = 0.48, and the End at 0.08, which is
        // AnkleHeight.
        add(first + Joint, bones[first], "Joint", top - Up * size.upper);
        add(first + Lower, bones[first], "Lower", top - Up * size.upper);
        add(first + End, bones[first + Lower], "End", top - Up * (size.upper + size.lower));
        // A leg owns only four slots. Going on would put RightLeg + Fist into the slot of LeftLeg,
        // and LeftLeg + Fist past the end of the array.
        if (first >= RightLeg) return;
        bones[first + Fist] = bones[first + End]->AddChild("Fist");
        bones[first + OpenHand] = bones[first + End]->AddChild("OpenHand");
    };

    add(Hips, root, "Hips", HipsAt);
    add(Chest, bones[Hips], "Chest", ChestAt);
    add(Neck, bones[Chest], "Neck", NeckAt);
    add(Head, bones[Neck], "Head", HeadAt);
    add(Tail, bones[Head], "Tail", TailAt);
    add(OpenEyes, bones[Head], "OpenEyes", HeadAt);
    add(ShutEyes, bones[Head], "ShutEyes", HeadAt);
    add(Smile, bones[Head], "Smile", HeadAt);
    add(OpenMouth, bones[Head], "OpenMouth", HeadAt);
    addLimb(RightArm, Chest, "RightArm", Arm(build), 1);
    addLimb(LeftArm, Chest, "LeftArm", Arm(build), -1);
    addLimb(RightLeg, Hips, "RightLeg", Leg, 1);
    addLimb(LeftLeg, Hips, "LeftLeg", Leg, -1);
    return bones;
}

void Assemble(Node& root, const FigureMeshes& skin, float build) {
    const BoneNodes bones = AddSkeleton(root, build);
    skin.AddTo(root, {bones.begin(), bones.end()});
    root.Add<Animator>();

    RiderRig& rig = root.Add<RiderRig>();
    // LimbAt reads this array, so it has to be filled before the BodyRig gets its arms below.
    rig.Bones = bones;

    BodyRig& body = root.Add<BodyRig>();
    body.Head = bones[Head];
    body.LeftHand.arm = rig.LimbAt(LeftArm);
    body.RightHand.arm = rig.LimbAt(RightArm);
    body.Gaze.neck = bones[Neck];
    body.Gaze.eyes = bones[OpenEyes];
    body.Gaze.pitchLimit = GazePitchLimit;
}

Figure SkinOf(const RiderDesign& design, Detail detail) {
    return BodyShape(design, detail) += HeadShape(design, detail);
}

Template RivalTemplate(const RiderDesign& design) {
    Figure skin = SkinOf(design, Detail::Distant);
    // The helmet is shaped around the origin of the head, so it is moved to where the head rests
    // and then bound to that bone, which makes it follow every nod.
    skin.inked += DistantHelmetShape(design.trim, design.jersey).Move(HeadAt).Bind(Head);
    return {"Rival",
            [meshes = FigureMeshes(skin), build = design.build](Node& root) { Assemble(root, meshes, build); }};
}

} // namespace

void BuildRiderModel(Node& root, const RiderDesign& design) {
    // The function holds its own copy of the design and so does not depend on the caller's
    // reference.
    Assemble(root, FigureMeshes([design](Detail detail) { return SkinOf(design, detail); }), design.build);
}

void BuildHelmetModel(Node& root, const Json& values) {
    HelmetStyle style = HelmetStyle::Road;
    Color shell = Palette::Gold;
    Color accent = Palette::Paper;
    const DesignReader read(values);
    read("style", style);
    read("shell", shell);
    read("accent", accent);
    // The shape ignores the Detail, so a helmet looks the same at each level.
    FigureMeshes([=](Detail) { return HelmetShape(style, shell, accent); }).AddTo(root);
}

// Fields that are not named keep the defaults of RiderDesign. Those that are named must stay in
// the order in which RiderDesign declares them, or the initializers will not compile.
std::vector<Template> RivalRiderTemplates() {
    using namespace Palette;
    using enum JerseyPattern;
    constexpr Color Tan = Color::Hex(0xD9996B);
    constexpr Color Brown = Color::Hex(0x96603F);
    return {RivalTemplate({.pattern = Band, .jersey = Violet, .trim = Paper, .accent = Panel}),
            RivalTemplate(
                {.pattern = Sash, .build = 1.08f, .skin = Brown, .jersey = Health, .trim = Panel, .accent = Paper}),
            RivalTemplate({.pattern = Chevron, .skin = Tan, .jersey = Orange, .trim = Paper, .accent = Panel}),
            RivalTemplate({.pattern = Band,
                           .build = 0.92f,
                           .hair = Gold,
                           .jersey = Paper,
                           .trim = Color::Hex(0x3D6BFF),
                           .accent = Hot}),
            RivalTemplate({.pattern = Sash,
                           .build = 0.94f,
                           .skin = Tan,
                           .jersey = Color::Hex(0xFF8FC7),
                           .trim = Paper,
                           .accent = Panel}),
            RivalTemplate({.pattern = Chevron,
                           .build = 1.1f,
                           .skin = Brown,
                           .jersey = Color::Hex(0x3D6BFF),
                           .trim = Health,
                           .accent = Paper})};
}

} // namespace Tessaro::Art
