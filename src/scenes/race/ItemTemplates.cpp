/*
 * Makes the templates for coins, rainbow boxes and obstacles, and those for the patterns that lay
 * them out. Figures, meshes and animations are prepared when a template is made and captured by
 * its builder, so instances share the meshes and need not read the JSON again. An item is a
 * trigger on the root, whose tag tells the kinds apart, with an ItemModel as its child.
 * PatternTemplate joins the caller's gaps and run lengths to the shapes in the item file.
 */
#include "scenes/race/ItemTemplates.h"

#include "art/effects/Emitters.h"
#include "art/mesh/Figure.h"
#include "art/world/RoadItems.h"
#include "platform/animation/Animator.h"
#include "platform/core/EnumName.h"
#include "platform/core/Interpolator.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/BlobShadow.h"
#include "platform/render/MeshRenderer.h"
#include "platform/storage/Resources.h"
#include "race/Tag.h"
#include "race/course/CoinController.h"
#include "race/course/RainbowBoxController.h"
#include "race/course/SpawnGoldPatternAtChallenge.h"

#include <nlohmann/json.hpp>

namespace Tessaro::Scenes {

namespace {

using MapConstants::OBSTACLE_TYPE;

constexpr const char* ItemFigures = "world/items.json";
/// The fog is full beyond this.
constexpr float DrawDistance = 102;
/// A bike knocks away only what is lighter.
constexpr float HeavyMass = 10;
constexpr float Outline = 2.2f;

/// An item's two meshes, which all instances of its template share.
class ItemModel {
public:
    /// `shine` keeps it readable at night.
    ItemModel(const Art::Figure& figure, float shine)
        : _inked(figure.inked.ToMesh()), _fine(figure.fine.indices.empty() ? nullptr : figure.fine.ToMesh()),
          _shine(shine) {}

    const Bounds& GetBounds() const { return _inked->GetBounds(); }

    // The inked part gets an outline and the fine part does not, which is why they are two
    // renderers. A figure without fine parts has a null mesh here and gets only the first.
    Node& AddTo(Node& parent) const {
        Node& model = parent.AddChild("Model");
        model.Add<MeshRenderer>(_inked, Material{.emissive = _shine, .rim = 1, .outline = Outline}).drawDistance =
            DrawDistance;
        if (_fine) model.Add<MeshRenderer>(_fine, Material{.emissive = _shine}).drawDistance = DrawDistance;
        return model;
    }

private:
    MeshPtr _inked;
    MeshPtr _fine;
    float _shine;
};

void MakeTrigger(Node& root, const char* tag, Shape shape) {
    root.SetTag(tag);
    root.Add<Collider>(std::move(shape), Constants::Layer::Marker, ColliderKind::Trigger);
}

Template ObstacleTemplate(OBSTACLE_TYPE type, const Json& items) {
    // The trigger is a little narrower than the model, so that a near miss is a miss.
    static constexpr Vec3 Forgiveness{0.85f, 1, 0.9f};
    const std::string name(EnumName(type));
    // Masses are listed under the enum's name, so a new obstacle type needs an entry, or `at`
    // throws. A mass of exactly 10 already counts as heavy below.
    const float mass = items.at("obstacleMass").at(name);
    return {name, [mass, model = ItemModel(Art::ObstacleFigure(type), 0.45f)](Node& root) {
                const Bounds& bounds = model.GetBounds();
                // A model 2 metres wide gets a trigger 1.7 metres wide but of full height. The
                // centre is taken over from the model, so the box shrinks evenly on both sides.
                MakeTrigger(root, Constants::Tag::Obstacle, BoxShape{bounds.Size() * Forgiveness, bounds.Center()});
                RigidBody& body = root.Add<RigidBody>();
                body.Mass = mass;
                // Nothing carries a body here, so a heavy one would sink once it is given gravity.
                body.IsKinematic = mass >= HeavyMass;
                root.Add<Interpolator>();
                root.Add<BlobShadow>(Vec2(bounds.Size().x, bounds.Size().z) + 0.7f);
                model.AddTo(root);
            }};
}

/// `kind` names the shapes of the runs in the item figures.
template <class Pattern>
Template PatternTemplate(const char* kind, const Json& figures, std::function<void(Pattern&)> adjust = {}) {
    // Read once, when the template is made. The builder below holds copies of this and of
    // `figures`, so the caller's JSON need not outlive the call.
    const Json shared = Use<Resources>().ReadJson(ItemFigures).at(kind);
    return {kind, [=](Node& root) {
                Pattern& pattern = root.Add<Pattern>();
                pattern.MinTermDistance = figures.at("gap").at(0);
                pattern.MaxTermDistance = figures.at("gap").at(1);
                pattern.MinCount = figures.at("run").at(0);
                // The figures name the longest run itself, while MaxCount is one past it: a "run"
                // of [3, 5] is stored as 3 and 6.
                pattern.MaxCount = figures.at("run").at(1).get<int>() + 1;
                pattern.FrequencyFromDistance = Curve::FromJson(shared.at("frequency"));
                pattern.HorizontalRandomLimit = shared.at("shift");
                for (const Json& shape : shared.at("shapes")) {
                    pattern.Patterns.push_back(Curve::FromJson(shape));
                }
                // Runs last, so that it can override what was set above.
                if (adjust) adjust(pattern);
            }};
}

} // namespace

Template CoinTemplate() {
    constexpr float Reach = 0.75f;
    // Seconds; any longer and the camera, which follows a few metres behind, would run into it.
    constexpr float Vanishing = 0.12f;
    // The tracks find their target by the name "Model", which ItemModel::AddTo gives to the child.
    // Renaming it there would leave the coin without its vanishing.
    const AnimatorController animation({{"Idle"},
                                        {"Touch", Clip(Vanishing)
                                                      .Scale("Model", {{0, 1}, {Vanishing, 0}})
                                                      .Rotation("Model", {{0, Vec3(0)}, {Vanishing, Up * 180.0f}})}});
    return {"Coin", [animation, model = ItemModel(Art::CoinFigure(), 0.8f)](Node& root) {
                MakeTrigger(root, Constants::Tag::Gold, SphereShape{Reach});
                model.AddTo(root);
                root.Add<Animator>(animation);
                root.Add<CoinController>();
            }};
}

Template RainbowBoxTemplate() {
    constexpr Vec3 Middle{0, 0.85f, 0};
    constexpr float Reach = 1;
    // The empty paths mean the animated node itself, since this animator sits on the model and not
    // on the root as the coin's does. Idle ends in the pose it began with, a full turn later, so
    // the loop shows no jump. Touch swells the box to 1.4 times its size, then shrinks it to
    // nothing as it rises from 0.85 to 2.85.
    const AnimatorController animation({
        {"Idle", Clip(2)
                     .Loop()
                     .Position("", {{0, Middle}, {1, Middle + Up * 0.25f}, {2, Middle}})
                     .Linear()
                     .Rotation("", {{0, Vec3(0)}, {2, Up * 360.0f}})},
        {"Touch", Clip(0.3f)
                      .Position("", {{0, Middle}, {0.3f, Middle + Up * 2.0f}})
                      .Scale("", {{0, 1}, {0.1f, 1.4f}, {0.3f, 0}})},
    });
    return {"RainbowBox", [=, model = ItemModel(Art::RainbowBoxFigure(), 0.85f)](Node& root) {
                // The trigger is centred at the height to which the Idle clip lifts the model.
                // AddTo leaves the model at the root's origin, so a change to Middle must reach
                // both.
                MakeTrigger(root, Constants::Tag::Box, SphereShape{Reach, Middle});
                const auto addEffect = [&](const char* name, std::vector<ParticleSettings> emitters) -> Node& {
                    Node& effect = root.AddChild(name);
                    effect.SetLocalPosition(Middle);
                    Art::AddEmitters(effect, std::move(emitters));
                    return effect;
                };
                RainbowBoxController& box = root.Add<RainbowBoxController>();
                box.Box = model.AddTo(root);
                // Only the model is animated, so the trigger and the two effects stay in place
                // while the box bobs, spins and vanishes.
                box.Box->Add<Animator>(animation);
                box.IdleEffect = addEffect("Idle", {Art::Twinkles(Art::Rainbow, 14, Vec3(0.8f), 0.45f)});
                box.TouchEffect =
                    addEffect("Touch", {Art::ShockRing(Art::Palette::Paper, 2), Art::Sparks(Art::Rainbow, 24, 3)});
            }};
}

Template ObstacleTemplate(OBSTACLE_TYPE type) {
    return ObstacleTemplate(type, Use<Resources>().ReadJson(ItemFigures));
}

std::vector<Template> ObstacleTemplates(MapConstants::THEME theme) {
    // The file is read once for the whole list and passed on, whereas the overload for a single
    // type reads it on each call.
    const Json items = Use<Resources>().ReadJson(ItemFigures);
    std::vector<Template> templates;
    // The lists are in the order of the theme indices, and each entry must be the exact name of an
    // OBSTACLE_TYPE for `value()` to have something to give.
    for (const std::string name : items.at("obstaclesByTheme").at(IndexOf(theme))) {
        templates.push_back(ObstacleTemplate(EnumFromName<OBSTACLE_TYPE>(name).value(), items));
    }
    return templates;
}

Template CoinPatternTemplate(const Json& figures) {
    return PatternTemplate<SpawnItemPatterns>("coinRuns", figures);
}

Template ChallengeCoinPatternTemplate(const Json& figures) {
    // Uses the same run shapes as the plain coin pattern, but with the challenge's own spawner.
    // The rainbow box template is made once here and copied to each pattern that is built.
    return PatternTemplate<SpawnGoldPatternAtChallenge>(
        "coinRuns", figures,
        [box = RainbowBoxTemplate()](SpawnGoldPatternAtChallenge& pattern) { pattern.RainbowBoxPrefab = box; });
}

Template ObstaclePatternTemplate(const Json& figures) {
    return PatternTemplate<SpawnItemPatterns>("obstacleRuns", figures, [](SpawnItemPatterns& pattern) {
        // Obstacle runs share the coins' spawner and differ by these two flags, which the coin
        // runs leave at their defaults.
        pattern.IsOnlySingleBlock = true;
        pattern.IsOnlyStraight = true;
    });
}

} // namespace Tessaro::Scenes
