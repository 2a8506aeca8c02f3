/*
 * Holds independent behaviours that share no state and work from their own lifecycle callbacks.
 * SliderValuePresenter alone works in every frame; the others act when they are created, started
 * or activated.
 */
#include "foundation/ui/Widgets.h"

#include "foundation/CDebug.h"
#include "platform/core/Format.h"
#include "platform/core/Routine.h"
#include "platform/core/SceneTree.h"
#include "platform/reactive/Timers.h"
#include "platform/render/Screen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/Slider.h"

namespace Tessaro {

void SetActiveTimer::OnStart() {
    After(WhileActive(), time, [this] { targetObject->SetActive(true); });
}

void CountDownController::OnCreate() {
    constexpr double LifeSeconds = 10;
    GetNode().DestroyAfter(LifeSeconds);
}

void TypingText::OnStart() {
    Run(Type());
}

Routine TypingText::Type() {
    // An opening wait of five character steps, 0.1 seconds at the default delay.
    co_await Seconds(5 * delay);
    for (std::size_t shown = 1; shown <= textMesh->Length(); ++shown) {
        textMesh->SetRevealed(shown);
        co_await Seconds(delay);
    }
    textMesh->SetRevealed(std::nullopt);
}

void SliderValuePresenter::OnStart() {
    textComponent = GetNode().Get<Label>();
    slider = GetNode().GetInParents<Slider>();
}

void SliderValuePresenter::OnFrame() {
    textComponent->SetText(Format("{0:0.00}", slider->Value()));
}

void CanvasRatioChecker::OnActivate() {
    constexpr float TallRatio = 1.5f;
    const Vec2 screen = Use<Screen>().Size();
    // A 1080 by 1920 screen has a ratio of 1.78 and gets 0, the width; 1536 by 2048 has 1.33 and
    // gets 1, the height. Inactive canvases are included, so they are set before they are shown.
    for (Canvas* canvas : Use<SceneTree>().FindComponents<Canvas>(Include::Inactive))
        canvas->match = screen.y / screen.x < TallRatio ? 1 : 0;
}

void SafeAreaComponent::OnCreate() {
    UiRect& rect = UiRect::Of(GetNode());
    // Differing anchors mean a stretched element, which is left as it is.
    if (rect.anchorMin != rect.anchorMax) return;
    if (rect.anchorMin != Anchor::BottomLeft && rect.anchorMin != Anchor::BottomRight) {
        CDebug::LogError("Not suppported yet");
        return;
    }
    const Screen& screen = Use<Screen>();
    const Rect safe = screen.SafeArea();
    const Vec2 corner{rect.anchorMin == Anchor::BottomLeft ? safe.min.x : safe.max.x, safe.min.y};
    // Anchors are fractions of the screen: a safe corner at (0, 100) on a 1000 by 2000 screen
    // gives (0, 0.05).
    rect.anchorMin = rect.anchorMax = corner / screen.Size();
}

void ImageAtlasHelper::OnCreate() {
    // The loop uses one index for both lists, so unequal lengths leave every image unchanged.
    if (!_atlas || _images.size() != _spriteNames.size()) return;
    for (std::size_t i = 0; i < _images.size(); ++i)
        _images[i]->SetSprite(_atlas.GetSprite(_spriteNames[i]));
}

} // namespace Tessaro
