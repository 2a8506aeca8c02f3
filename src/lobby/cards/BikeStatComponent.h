#pragma once

#include "lobby/cards/BikeStats.h"

namespace Platform {
class Graphic;
class Image;
class Label;
} // namespace Platform

namespace Tessaro::Ui {

/// The three stat bars of the garage, the bike shop and the upgrade scene.
class BikeStatComponent : public Component {
public:
    // Set by the template.
    StatTitles _speedTitleSprites;
    StatTitles _durabilityTitleSprites;
    StatTitles _boosterTitleSprites;
    Ref<Image> _speedTitle;
    Ref<Image> _durabilityTitle;
    Ref<Image> _boosterTitle;
    Ref<Graphic> _speedMarker;
    Ref<Graphic> _speedBar;
    Ref<Label> _speedText;
    Ref<Graphic> _durabilityMarker;
    Ref<Graphic> _durabilityBar;
    Ref<Label> _durabilityText;
    Ref<Graphic> _boosterMarker;
    Ref<Graphic> _boosterBar;
    Ref<Label> _boosterText;

    void Show(const BikeStats& stats) const;
    void SetSpeed(StatValue stat) const;
    void SetDurability(StatValue stat) const;
    void SetBooster(StatValue stat) const;

private:
    void OnCreate() override;
};

} // namespace Tessaro::Ui
