/*
 * Builds bikes and riders from JSON values and paints the pictures that show them. RegisterRiders
 * files the builders and painters under names; a builder fills a root from its values, while a
 * painter gets values alone and returns a sprite. Most painters load a template from a bundle by
 * the id in their values and have it rendered as a portrait, which PictureOf can cut to a medal.
 * Riders are first dressed and posed by PosingRider, which relies on AddHelmetedRider.
 */
#include "scenes/riders/RiderCatalogue.h"

#include "art/DesignReader.h"
#include "art/Palette.h"
#include "art/bike/BikeModel.h"
#include "art/rider/RiderAnimations.h"
#include "art/rider/RiderModel.h"
#include "art/rider/Skeleton.h"
#include "foundation/assets/AssetManager.h"
#include "foundation/assets/AssetPath.h"
#include "foundation/assets/LetterCase.h"
#include "lobby/profile/ProfileCharacterAnimController.h"
#include "platform/animation/Animator.h"
#include "platform/animation/BodyRig.h"
#include "platform/core/Interpolator.h"
#include "platform/render/Portrait.h"
#include "platform/storage/Resources.h"
#include "race/bike/BikeController.h"
#include "scenes/race/BikeBody.h"

namespace Tessaro::Scenes {

namespace {

/// Pixels to a canvas unit.
constexpr float PictureDensity = 1.5f;
// Worn in the rider and face pictures, whichever rider they show.
constexpr const char* FirstHelmet = "H01";

// The bundle is open only for the length of this call. A file that does not open gives an empty
// template.
Template FromBundle(const std::filesystem::path& file, const std::string& name) {
    const std::unique_ptr<Bundle> bundle = Bundle::Open(file);
    return bundle ? bundle->LoadTemplate(name) : Template();
}

void BuildBike(Node& root, const Json& values) {
    const Art::BikeParts parts = Art::BuildBikeModel(root, Art::ReadBikeDesign(values));
    // Comes after the model is built, so that the whole tree of parts is there to be put on the
    // layer.
    parts.models->SetLayerInTree(AssetManager::BikeLayer);
    parts.models->Add<Interpolator>();
    AddBikeBody(root);

    // The controller works on the nodes that BuildBikeModel made, so a part that it is to move has
    // to be passed on here.
    auto& bike = root.Add<BikeController>();
    bike.HandleType = parts.handleType;
    bike.ModelGroup = parts.models;
    bike.Stem = parts.stem;
    bike.FrontWheel = parts.frontWheel;
    bike.RearWheel = parts.rearWheel;
    bike.RearWheelModel = parts.rearWheelModel;
    bike.FrontWheelSizeRatio = parts.frontWheelSizeRatio;
    bike.RearWheelSizeRatio = parts.rearWheelSizeRatio;
}

void BuildRider(Node& root, const Json& values) {
    Art::BuildRiderModel(root, Art::ReadRiderDesign(values));
    auto& poses = root.Add<ProfileCharacterAnimController>();
    // Starts switched off, so it does not drive the rider's poses until a user of the model
    // enables it.
    poses.SetEnabled(false);
    poses._animatorController = Art::ProfileAnimator();
    poses._poseTriggerKeys = Art::ProfilePoseTriggers();
}

Template PosingRider(const std::string& id, const std::string& pose) {
    // The id and pose are captured by value because the builder runs later, when the template is
    // instantiated.
    return {"Posing", [id, pose](Node& root) {
                Animator& animator = AddHelmetedRider(root, id, FirstHelmet).Require<Animator>();
                animator.SetController(Art::ProfileAnimator());
                animator.Play(pose, 0.25f);
            }};
}

/// Cuts a square picture to a disc with an ink border.
Bitmap AsMedal(Bitmap picture) {
    constexpr float Border = 8;
    const float radius = static_cast<float>(picture.Width()) / 2;
    for (int y = 0; y < picture.Height(); ++y) {
        for (int x = 0; x < picture.Width(); ++x) {
            // Distance inward from the rim, measured from the pixel's centre. With a side of 300
            // the radius is 150: a pixel 140 from the middle has depth 10 and keeps its colour,
            // one at 145 has depth 5 and is solid ink, and one at 149.5 is ink at half alpha,
            // which smooths the edge. Beyond 150 the alpha is 0. The radius comes from the width
            // alone, so the picture must be square.
            const float depth = radius - glm::distance(Vec2(x, y) + 0.5f, Vec2(radius));
            const Color color = Lerp(Art::Palette::Ink, picture.At(x, y), Clamp01(depth - Border));
            picture.Set(x, y, color.WithAlpha(Clamp01(depth)));
        }
    }
    return picture;
}

/// With a "medal" colour among the values, the subject stands on a disc of it.
Sprite PictureOf(const Template& subject, PortraitSettings settings, const Json& values) {
    constexpr int MedalSide = 300;
    if (!values.contains("medal")) return PortraitSprite(subject, settings, PictureDensity);

    // A medal overrides the size that the painter asked for, such as the bike's 561 by 411, since
    // AsMedal needs a square.
    settings.width = settings.height = MedalSide;
    Art::DesignReader{values}("medal", settings.backgroundColor);
    // Captures copies, as the texture is deferred and may be rendered after this function has
    // returned.
    const auto render = [subject, settings] { return AsMedal(RenderPortrait(subject, settings)); };
    return Sprite::Whole(Texture::Deferred(MedalSide, MedalSide, render), PictureDensity);
}

Sprite PaintBike(const Json& values) {
    return PictureOf(BikeTemplate(values["id"]),
                     {.width = 561, .height = 411, .yaw = -104, .pitch = 5, .margin = 0.08f}, values);
}

Sprite PaintHelmet(const Json& values) {
    return PortraitSprite(HelmetTemplate(values["id"]), {.width = 300, .height = 300, .yaw = -135, .pitch = 10},
                          PictureDensity);
}

Sprite PaintRider(const Json& values) {
    // Needs both an id and a pose among the values, where PaintFace needs the id and sets the pose
    // itself.
    return PortraitSprite(PosingRider(values["id"], values["pose"]),
                          {.width = 420, .height = 720, .yaw = -165, .pitch = 4, .margin = 0.03f}, PictureDensity);
}

Sprite PaintFace(const Json& values) {
    const Quat view = FromEuler({2, -160, 0});
    // Steps back 1.35 units from the head against the direction of view, so the camera looks
    // straight at the head whatever angles are chosen.
    const Pose camera{Art::Skeleton::HeadAt - view * Forward * 1.35f, view};
    return PictureOf(PosingRider(values["id"], "Stand"), {.width = 300, .height = 300, .camera = camera}, values);
}

/// Bikes carry their colours in their vertices, so a card's texture only tints the whole bike.
Sprite PaintCardGlaze(const Json& values) {
    Color color;
    Art::DesignReader{values}("color", color);
    return Sprite::Whole(Texture::Create(Bitmap(1, 1, color)));
}

} // namespace

void RegisterRiders() {
    Templates& templates = Use<Templates>();
    templates.RegisterBuilder("Bike", BuildBike);
    templates.RegisterBuilder("Rider", BuildRider);
    templates.RegisterBuilder("Helmet", Art::BuildHelmetModel);

    Resources& resources = Use<Resources>();
    resources.AddPainter("BikePicture", PaintBike);
    resources.AddPainter("HelmetPicture", PaintHelmet);
    resources.AddPainter("RiderPicture", PaintRider);
    resources.AddPainter("FacePicture", PaintFace);
    resources.AddPainter("CardGlaze", PaintCardGlaze);
}

Template BikeTemplate(const std::string& id) {
    return FromBundle(Constants::AssetPath::GetBikesPath(), id + ".prefab");
}

// Bundles hold riders under lower-case names: "MW" is looked up as "mw.prefab". Bike ids keep
// their case.
Template RiderTemplate(const std::string& id) {
    return FromBundle(Constants::AssetPath::GetCharacterPath(), LowerCase(id) + ".prefab");
}

// Unlike bikes and riders, a helmet is looked up by its bare id, without ".prefab".
Template HelmetTemplate(const std::string& id) {
    return FromBundle(Constants::AssetPath::GetHelmetPath(), id);
}

Node& AddHelmetedRider(Node& parent, const std::string& riderId, const std::string& helmetId) {
    Node& rider = Instantiate(RiderTemplate(riderId), &parent);
    // Hung on the head of the rider's rig, so the helmet follows the head through any pose. The
    // rider's template must therefore carry a BodyRig.
    Instantiate(HelmetTemplate(helmetId), rider.Require<BodyRig>().Head.Get());
    return rider;
}

} // namespace Tessaro::Scenes
