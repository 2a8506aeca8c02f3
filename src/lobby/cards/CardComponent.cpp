/*
 * Fills the large bike card from the model held in its cell data. SetData draws everything and
 * places the bike before the card's camera, while Refresh redraws just the stats and leaves the
 * bike standing. SetGrade is static, so that other stat panels can share its layout.
 */
#include "lobby/cards/CardComponent.h"

#include "data/models/BikeModel.h"
#include "lobby/cards/BikeCardUtil.h"
#include "platform/core/Format.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "race/bike/BikeConstants.h"

namespace Tessaro::Ui {

void CardComponent::SetGrade(StatValue stat, Graphic& bar, Graphic& marker, Label& text) {
    // A base of 40 with a bonus of 5 reads "40+5"; without a bonus it reads "40".
    text.SetText(stat.bonus > 0 ? Format("{0}+{1}", stat.base, stat.bonus) : std::to_string(stat.base));

    // The marker's own width is taken off, so that it still lies within the track at the highest
    // value. On a track of 220 with a marker of 20, half of MaxValue puts it at 100.
    const float track = UiRect::Of(*marker.GetNode().Parent()).Width() - marker.GetRect().Width();
    const float x = track * static_cast<float>(stat.base + stat.bonus) / BikeNumeric::MaxValue;
    marker.GetRect().SetX(x);
    bar.GetRect().SetWidth(x);
}

void CardComponent::OnCreate() {
    SpeedName->SetSprite(InPlayersLanguage(_speedSprites));
    DurabilityName->SetSprite(InPlayersLanguage(_durabilitySprites));
    BoosterName->SetSprite(InPlayersLanguage(_boosterSprites));
}

void CardComponent::SetData(const std::any& data) {
    iCollectionViewCell::SetData(data);
    const Scripts::Model::BikeCardModel& card = Card();

    // Must be set before MakeBikeModel, which places the bike before this camera.
    _bikeCameraTransform = card.BikeCamera;
    BikeImage->SetTexture(card.RenderTexture);
    if (GradeImage) GradeImage->SetSprite(card.BikeCardSprite);
    MakeBikeModel(card.BikeModel->BikeId.Value());

    BikeName->SetText(card.BikeModel->BikeName.Value());
    ShowStats();
    SetDescription(card.BikeModel->BikeDescription);
}

void CardComponent::Refresh(const std::any& data) {
    iCollectionViewCell::Refresh(data);
    ShowStats();
}

void CardComponent::MakeBikeModel(const std::string& bikeId) {
    // The last bike may stand before another card's camera, which PlaceBike does not empty.
    if (_bikeTransform) _bikeTransform->Destroy();
    _bikeTransform = BikeCardUtil::PlaceBike(*_bikeCameraTransform, bikeId);
}

void CardComponent::SetDescription(const std::string& text) const {
    if (DescriptionText) DescriptionText->SetText(text);
}

const Scripts::Model::BikeCardModel& CardComponent::Card() const {
    // The cast needs exactly this shared pointer type, and throws for any other, even a pointer to
    // a derived card.
    return *std::any_cast<const std::shared_ptr<Scripts::Model::BikeCardModel>&>(Data);
}

void CardComponent::ShowStats() const {
    const BikeStats stats = BikeStats::Of(Card());
    SetSpeed(stats.speed);
    SetDurability(stats.durability);
    SetBooster(stats.booster);
}

} // namespace Tessaro::Ui
