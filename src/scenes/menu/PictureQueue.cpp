/*
 * Holds added pictures at zero alpha and, in each late frame, starts the fade of at most one that
 * is active and on the screen.
 */
#include "scenes/menu/PictureQueue.h"

#include "platform/ui/Graphic.h"
#include "platform/ui/UiTweens.h"

namespace Tessaro::Scenes {
namespace {

constexpr float FadeSeconds = 0.15f;

} // namespace

void PictureQueue::Add(Graphic& picture) {
    picture.SetAlpha(0);
    _waiting.emplace_back(picture);
}

void PictureQueue::OnLateFrame() {
    const Rect screen = UiRect::Of(GetNode()).ScreenBounds();
    Ref<Graphic> next;
    float nearest = std::numeric_limits<float>::max();
    for (const Ref<Graphic>& picture : _waiting) {
        // An inactive picture is passed over but stays in the queue, so it can still be chosen
        // once it is active.
        if (!picture || !picture->IsActive()) continue;
        const Rect bounds = picture->GetRect().ScreenBounds();
        const float distance = std::abs(bounds.Center().x - screen.Center().x);
        if (distance >= nearest || bounds.Intersection(screen).IsEmpty()) continue;
        next = picture;
        nearest = distance;
    }
    if (!next) return;
    FadeTo(*next, 1, FadeSeconds).InRealTime();
    std::erase(_waiting, next);
}

} // namespace Tessaro::Scenes
