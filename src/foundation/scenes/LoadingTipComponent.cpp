/*
 * Shows one stored fraction as motion: every frame the bike's position and the bar's width come
 * from the same ridden distance, so the two stay aligned. Activation starts both from zero with a
 * random tip.
 */
#include "foundation/scenes/LoadingTipComponent.h"

#include "foundation/assets/AssetManager.h"
#include "platform/core/Random.h"
#include "platform/ui/Label.h"
#include "platform/ui/UiRect.h"

namespace Tessaro {

void LoadingTipComponent::OnCreate() {
    _loadingBaseMsgStr = _loadingMessage->Text();
    _bikeIconMaxRightPos = _maxWidth - _bikeIcon->Width();
}

void LoadingTipComponent::OnActivate() {
    _progress = 0;
    _time = 0;
    _bikeIcon->SetOffset(Vec2(0));
    _progressBar->SetWidth(_bikeIcon->Width());
    const auto assets = AssetManager::Instance();
    _tipBody->SetText(assets ? assets->GetString(Use<Random>().Pick(_tipKeys)) : "");
}

void LoadingTipComponent::OnFrame() {
    constexpr int DotStates = 4;
    _loadingMessage->SetText(_loadingBaseMsgStr + std::string(static_cast<int>(_time) % DotStates, '.'));
    const float ridden = _bikeIconMaxRightPos * _progress;
    // X counts from the track's middle: with a width of 750, no progress gives -375, the left end.
    _bikeIcon->SetX(ridden - _maxWidth / 2);
    _progressBar->SetWidth(_bikeIcon->Width() + ridden);
    _time += Use<Clock>().Delta();
}

} // namespace Tessaro
