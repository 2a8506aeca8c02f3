/*
 * Holds the steps that the tutorials share: ramping the time scale, showing and hiding nodes,
 * writing texts, reporting completion, and setting up light and bike where no race does it. Apart
 * from the ramp, which is a routine spread over frames, each step does its work within the call;
 * only the server's reply comes later.
 */
#include "ingame/tutorial/Tutoring.h"

#include "foundation/audio/BikeAudioPlayer.h"
#include "foundation/prefs/TessaroPref.h"
#include "foundation/ui/Clicks.h"
#include "foundation/ui/Messages.h"
#include "platform/animation/Animator.h"
#include "platform/core/Format.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "race/RaceAccess.h"
#include "race/bike/BikeAssembly.h"
#include "race/bike/BikeController.h"
#include "race/course/EnvironmentLightConfig.h"
#include "server/TessaroNetworkManager.h"
#include "server/api/PlayApi.h"

namespace Tessaro::Ui::Tutorial {

namespace {

constexpr float RampSeconds = 1;
constexpr float RollInDistance = 4;

} // namespace

Routine StartTimeScale(float targetScale, std::function<void()> action) {
    Clock& clock = Use<Clock>();
    const float delta = targetScale - clock.TimeScale();
    // Aiming at ResumeScale does not end here even at full speed: from 1 to 5 the difference is 4,
    // so the second passes and the action runs.
    if (delta == 0) co_return;

    for (float elapsed = 0; elapsed < RampSeconds; elapsed += clock.RealDelta()) {
        // Real time is used because game time stands still at scale 0. From 0 to 5, a frame of
        // 0.02 s adds 5 * 0.02 = 0.1, so full speed comes after about 0.2 s, though the loop lasts
        // the whole second. The step needs no division only because RampSeconds is 1.
        clock.SetTimeScale(Clamp01(clock.TimeScale() + delta * clock.RealDelta()));
        co_await NextFrame();
    }
    clock.SetTimeScale(Clamp01(targetScale));
    if (action) action();
}

void Show(Node& node) {
    // An active node is left alone, so that its show animation does not start again.
    if (node.IsActive()) return;
    node.SetActive(true);
    if (auto* animator = node.Get<Animator>()) animator->SetTrigger("Show");
}

void Hide(Node& node) {
    node.SetActive(false);
}

void SetText(const Ref<Label>& label, const std::string& id) {
    label->SetRichText(TextOf(id));
}

void SetCount(const Ref<Label>& label, int count, int target) {
    label->SetRichText(Format("({0}/<color=#ff0000>{1}<color=#ffffff>)", count, target));
}

void OnPress(Owner owner, const Ref<Button>& button, std::function<void()> action, AudioItem sound) {
    OnClick(owner, *button, std::move(action), {.throttle = 0, .sound = sound});
}

void SendCompletion(const std::string& tutorialId, bool skip) {
    // The reply outlives the tutorial, and often its scene.
    TessaroNetworkManager::Instance()->PlayApi().CompleteTutorial(Hub(), tutorialId, skip,
                                                                  [](bool success, bool reward) {
                                                                      // Captures nothing and asks for the hub only now, so
                                                                      // it needs no object of the tutorial.
                                                                      if (success && reward) Hub().NewMailBox.Set(true);
                                                                  });
}

void ApplyLight(const EnvironmentLightConfig& light) {
    if (Renderer* renderer = TryUse<Renderer>()) light.SetEnvironmentLight(0.0f, renderer->environment);
}

BikeController& RollInPlayersBike(const BikeAssembly& assembly) {
    const std::string ownedId = TessaroPref::GetCurrentBikeId();
    // Keeps the part before the first hyphen: "12-7" gives "12". An id without a hyphen is used
    // whole.
    BikeController& bike = assembly.Assemble(ownedId.substr(0, ownedId.find('-')));
    bike.AudioPlayer->SetInGameMode(MapConstants::THEME::HUMMINGBIRD, MapConstants::MAP_TYPE::CHALLENGE);
    bike.Init(RollInDistance);
    return bike;
}

} // namespace Tessaro::Ui::Tutorial
