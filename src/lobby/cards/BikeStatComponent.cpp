/*
 * Picks the three stat titles once, on creation, in the player's language, and afterwards draws
 * the bars. Each setter hands its own bar, marker and label to CardComponent::SetGrade, so these
 * bars follow the same scale and text format as those on the large card, and a change there shows
 * here too.
 */
#include "lobby/cards/BikeStatComponent.h"

#include "lobby/cards/CardComponent.h"
#include "platform/ui/Image.h"

namespace Tessaro::Ui {

void BikeStatComponent::OnCreate() {
    _speedTitle->SetSprite(InPlayersLanguage(_speedTitleSprites));
    _durabilityTitle->SetSprite(InPlayersLanguage(_durabilityTitleSprites));
    _boosterTitle->SetSprite(InPlayersLanguage(_boosterTitleSprites));
}

void BikeStatComponent::Show(const BikeStats& stats) const {
    SetSpeed(stats.speed);
    SetDurability(stats.durability);
    SetBooster(stats.booster);
}

void BikeStatComponent::SetSpeed(StatValue stat) const {
    CardComponent::SetGrade(stat, *_speedBar, *_speedMarker, *_speedText);
}

void BikeStatComponent::SetDurability(StatValue stat) const {
    CardComponent::SetGrade(stat, *_durabilityBar, *_durabilityMarker, *_durabilityText);
}

void BikeStatComponent::SetBooster(StatValue stat) const {
    CardComponent::SetGrade(stat, *_boosterBar, *_boosterMarker, *_boosterText);
}

} // namespace Tessaro::Ui
