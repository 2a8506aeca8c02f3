/*
 * Shows a charge as a ring, driving the fill and the end cap from one value so that they stay
 * together.
 */
#include "ingame/hud/BoosterProgressController.h"

#include "platform/ui/Image.h"

namespace Tessaro {

void BoosterProgressController::SetProgress(float progress) {
    _progressImage->SetFillAmount(progress);
    // A negative angle turns clockwise: 0.25 gives -90 degrees.
    _endPoint->SetLocalEuler({0, 0, -360 * progress});
}

void BoosterProgressController::OnCreate() {
    _bgImage->SetSprite(_spriteAtlas.GetSprite("imgBoosterBg@3x"));
    _progressImage->SetSprite(_spriteAtlas.GetSprite("imgBoosterFullgauge@3x"));
    for (const Ref<Image>& point : _pointImages)
        point->SetSprite(_spriteAtlas.GetSprite("imgBoosterPoint@3x"));
}

} // namespace Tessaro
