/*
 * Binds a list cell to one card at a time. SetData lets go of the previous card, fills in the new
 * one's texts and images, and puts its bike before its camera. From then on the card drives the
 * cell through three callbacks that capture the cell, so Unbind must clear them before the cell is
 * bound again or destroyed. Growing, fading and shaking all act on the canvas group's node.
 */
#include "lobby/cards/BikeCardComponent.h"

#include "data/models/BikeModel.h"
#include "foundation/assets/AssetManager.h"
#include "lobby/cards/BikeCardUtil.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/UiTweens.h"

namespace Tessaro::Ui {
namespace {

constexpr float SelectedScale = 1.2f;
constexpr Vec3 SmallScale{0.83f, 0.83f, 1};
constexpr float ChangeSeconds = 0.3f;

constexpr Vec3 ShakeStrength{50, 50, 0};
constexpr float ShakeSeconds = 0.7f;
constexpr float ShakesPerSecond = 20;

} // namespace

void BikeCardComponent::SetData(int dataIndex, std::shared_ptr<NewBikeCardModel> card, bool isBig) {
    Unbind();
    DataIndex = dataIndex;
    _data = std::move(card);

    const BikeModel& bike = *_data->BikeModel;
    _bikeName->SetText(bike.BikeName.Value());
    _gradeImage->SetSprite(AssetManager::Instance()->GetNewBikeGradeImage(bike.Level.Value()));
    _selectedImage->SetSprite(AssetManager::Instance()->GetNewBikeSelectedImage(bike.Level.Value()));
    _bikeRawImage->SetTexture(_data->RenderTexture);
    MakeBikeModel(bike.BikeId.Value());

    FollowCard();
    if (isBig) return;
    _cardButton->Clicked.Subscribe(_disposable, [this] {
        if (Selected) Selected(*this);
    });
}

void BikeCardComponent::FollowCard() {
    _soldOutImage->SetActive(false);
    if (_data->IsSoldOut)
        _data->IsSoldOut->Subscribe(_disposable, [this](bool soldOut) { _soldOutImage->SetActive(soldOut); });

    _data->selectedChanged = [this](bool selected) { SelectedChanged(selected); };
    _data->hideChanged = [this](bool hide) { HideChanged(hide); };
    _data->BreakUpDelegate = [this] { FallApart(); };

    // A cell that scrolls into view must not show what it was before.
    SelectedChanged(_data->Selected());
    HideChanged(_data->Hide());
    // Completing both tweens puts the cell straight into its card's state, so that binding shows
    // no animation.
    _growing.Complete();
    _fading.Complete();
}

void BikeCardComponent::Unbind() {
    // Without a card there is nothing to let go of, so a second call, or OnDestroy after an
    // earlier Unbind, does nothing.
    if (!_data) return;
    _data->selectedChanged = nullptr;
    _data->hideChanged = nullptr;
    _data->BreakUpDelegate = nullptr;
    _data = nullptr;

    _disposable.Clear();
    _shaking.Complete();
    _bikeRawImage->SetTexture(nullptr);
    if (_bikeTransform) _bikeTransform->Destroy();
}

void BikeCardComponent::MakeBikeModel(const std::string& bikeId) {
    _bikeTransform = BikeCardUtil::PlaceBike(*_data->BikeCamera, bikeId);
}

void BikeCardComponent::SelectedChanged(bool selected) {
    _growing.Stop();
    // The change starts from the present scale, so one that interrupts another goes on without a
    // jump.
    const auto grow = [&face = Face(), from = Face().LocalScale().x, to = selected ? SelectedScale : 1](float t) {
        // Fast at first, then slowing down: at t = 0.5 this is the root of 0.75, about 0.87, so a
        // face growing from 1 to 1.2 is already at 1.17. The tween itself stays linear, as the
        // curve is applied here.
        const float alongQuarterCircle = std::sqrt(t * (2 - t));
        face.SetLocalScale(Mix(from, to, alongQuarterCircle));
    };
    _growing = Tween(this, ChangeSeconds, grow).With(Ease::Linear);
    _selectedImage->SetEnabled(selected);
}

void BikeCardComponent::HideChanged(bool hide) {
    _fading.Stop();
    if (hide)
        _fading = FadeTo(*_canvasGroup, 0, ChangeSeconds);
    else
        _canvasGroup->alpha = 1;
}

void BikeCardComponent::ChangeScale() const {
    Face().SetLocalScale(SmallScale);
}

void BikeCardComponent::FallApart() {
    _shaking = Shake(Face(), ShakeStrength, ShakeSeconds, ShakesPerSecond);
    // The fade waits 0.7 - 0.3 = 0.4 seconds, so that it ends together with the shake.
    _fading = FadeTo(*_canvasGroup, 0, ChangeSeconds).Delay(ShakeSeconds - ChangeSeconds);
}

Node& BikeCardComponent::Face() const {
    return _canvasGroup->GetNode();
}

} // namespace Tessaro::Ui
