/*
 * Renders bikes, helmets and posed riders as still portraits and saves them as contact sheets.
 * Poses come from `Strike`, which puts animators at a chosen point of a state, so no engine frames
 * are run here. `Mounted` joins a bike, a rider and such a pose into one template that the writers
 * view from several angles. The race controllers come from a `BikeAnimationController`, which has
 * to be set up before they are fetched.
 */
#include "ContactSheet.h"
#include "Sheets.h"
#include "art/bike/BikeModel.h"
#include "art/rider/RiderAnimations.h"
#include "art/rider/RiderModel.h"
#include "art/rider/Skeleton.h"
#include "platform/core/Format.h"
#include "platform/storage/Resources.h"
#include "race/bike/BikeAnimationController.h"
#include "scenes/riders/RiderCatalogue.h"

#include <nlohmann/json.hpp>

namespace Playtest {

using namespace Tessaro;

namespace {

using Folder = std::filesystem::path;

constexpr std::array Riders{"MW", "SL", "JH"};
constexpr std::array BikeOfEachHandlebar{"2002", "3003", "3006", "1004", "4004"};
constexpr int HelmetCount = 10;
constexpr float FromBehind = 0;
constexpr float FromTheRight = -90;
constexpr float FromAhead = -135;
constexpr float DriftLean = 25;

// Gives one controller and state to every animator under `root`, so bike and rider show the same
// moment. This must come after the models are added, since animators added later would be missed.
void Strike(Node& root, const AnimatorController& controller, const std::string& state, float progress) {
    for (Animator* animator : root.GetAllInTree<Animator>()) {
        animator->SetController(controller);
        animator->Play(state, progress);
    }
}

Template Mounted(std::string bike, std::string rider, AnimatorController controller, std::string state,
                 float progress) {
    // The arguments are captured by value because the builder runs later, when the template is
    // instantiated, and by then the caller's temporaries may be gone.
    return {"Mounted", [=](Node& root) {
                Node& models = *Instantiate(Scenes::BikeTemplate(bike), &root).Find("Models");
                Scenes::AddHelmetedRider(models, rider, "H01");
                // The lean is set on the models by hand for the drift states; `root` itself stays
                // upright.
                if (state.starts_with("DRIFT")) models.SetLocalEuler({0, 0, DriftLean});
                Strike(root, controller, state, progress);
            }};
}

void WriteBikes(const Folder& folder) {
    ContactSheet sheet(440, 290, 6);
    for (const Json& bike : Use<Resources>().ReadJson("server/bikes.json"))
        sheet.Add(Scenes::BikeTemplate(bike["bikeId"]), {.yaw = FromTheRight, .pitch = 2, .margin = 0.04f});
    sheet.Save(folder / "bikes.png");
}

void WriteHelmets(const Folder& folder) {
    const Quat view = FromEuler({6, -145, 0});
    // Steps back 1.9 along the view direction from a point just above the head, so the head stays
    // centred whatever the angles in `view` are.
    const Pose camera{Art::Skeleton::HeadAt + Up * 0.1f - view * Forward * 1.9f, view};
    ContactSheet sheet(380, 380, 5);
    // The ten worn helmets fill two rows of five, and the bare ones follow in the same order two
    // rows below. Riders take turns, so H04 is on the first rider again.
    for (int i = 0; i < HelmetCount; ++i) {
        const auto worn = [&](Node& root) {
            Scenes::AddHelmetedRider(root, Riders[i % Riders.size()], Format("H{0:D2}", i + 1));
        };
        sheet.Add(Template("Worn", worn), {.camera = camera});
    }
    for (int i = 0; i < HelmetCount; ++i)
        sheet.Add(Scenes::HelmetTemplate(Format("H{0:D2}", i + 1)), {.yaw = -65, .margin = 0.14f});
    sheet.Save(folder / "helmets.png");
}

void WriteRacePoses(const Folder& folder, const AnimatorController& race) {
    for (const std::string rider : Riders) {
        ContactSheet sheet(330, 360, 6);
        for (const AnimatorState& state : race.States()) {
            // FAIL is shown later in its course than the other states, at 0.6 instead of 0.25.
            const Template mounted = Mounted("2002", rider, race, state.name, state.name == "FAIL" ? 0.6f : 0.25f);
            // Each state takes two neighbouring cells, so a row of six holds three states.
            for (const float yaw : {FromBehind, FromTheRight})
                sheet.Add(mounted, {.yaw = yaw, .pitch = yaw == FromBehind ? 18.0f : 2.0f});
        }
        sheet.Save(folder / Format("poses-{0}.png", rider));
    }
}

void WriteHandlebars(const Folder& folder, const AnimatorController& race) {
    // One column for each bike and one row for each state, so a handlebar can be compared down its
    // column.
    ContactSheet sheet(400, 420, BikeOfEachHandlebar.size());
    for (const auto& [state, yaw] : {std::pair{"MAX", FromTheRight}, {"ACCEL", FromAhead}, {"BOOST", FromTheRight}})
        for (std::size_t i = 0; i < BikeOfEachHandlebar.size(); ++i)
            sheet.Add(Mounted(BikeOfEachHandlebar[i], Riders[i % Riders.size()], race, state, 0),
                      {.yaw = yaw, .pitch = 4});
    sheet.Save(folder / "handlebars.png");
}

void WriteLobbyPoses(const Folder& folder) {
    ContactSheet showroom(660, 720, Riders.size());
    // The outer loop makes the rows: three riders at the start of the ride, then the same three at
    // 0.145 from another angle.
    for (const auto& [progress, yaw] : {std::pair{0.0f, -110.0f}, {0.145f, -140.0f}})
        for (const char* rider : {"mw_femalesize", "sl", "jh_femalesize"})
            showroom.Add(Mounted("2002", rider, Art::ShowroomAnimator(), "Ride", progress), {.yaw = yaw, .pitch = 4});
    showroom.Save(folder / "showroom.png");

    const AnimatorController poses = Art::ProfileAnimator();
    ContactSheet profile(330, 560, 6);
    for (const AnimatorState& state : poses.States()) {
        for (const char* rider : Riders) {
            // Captures by reference, which holds because the portrait is rendered inside `Add`,
            // while `state` and `rider` are still in scope.
            const auto posing = [&](Node& root) {
                Strike(Scenes::AddHelmetedRider(root, rider, "H01"), poses, state.name, 0.25f);
            };
            profile.Add(Template("Posing", posing), {.yaw = -165, .pitch = 4});
        }
    }
    profile.Save(folder / "profile.png");
}

void WriteRivals(const Folder& folder, const AnimatorController& controller) {
    const std::vector<Template> kits = Art::RivalRiderTemplates();
    ContactSheet sheet(300, 320, static_cast<int>(kits.size()));
    for (const auto& [state, yaw] : {std::pair{"ACCEL", FromBehind}, {"BOOST", FromAhead}, {"FAIL", FromTheRight}}) {
        for (std::size_t i = 0; i < kits.size(); ++i) {
            const auto rival = [&, state = state](Node& root) {
                Instantiate(kits[i], Art::BuildRivalBike(root).models.Get());
                // Spreads the kits over the state: with four of them the progress is 0.25, 0.5,
                // 0.75 and 1, so one row also shows how the movement runs.
                Strike(root, controller, state, static_cast<float>(i + 1) / static_cast<float>(kits.size()));
            };
            sheet.Add(Template("Rival", rival), {.yaw = yaw});
        }
    }
    sheet.Save(folder / "rivals.png");
}

} // namespace

void WriteRiderSheets(const Folder& folder) {
    BikeAnimationController animation;
    Art::SetUpBikeAnimation(animation);
    WriteBikes(folder);
    WriteHelmets(folder);
    WriteRacePoses(folder, animation.GetBikeAnimatorController(BikeHandleType::DROP));
    WriteHandlebars(folder, animation.GetBikeAnimatorController(BikeHandleType::DROP));
    WriteLobbyPoses(folder);
    WriteRivals(folder, animation.GetEnemyAnimatorController(BikeHandleType::DROP));
}

} // namespace Playtest
