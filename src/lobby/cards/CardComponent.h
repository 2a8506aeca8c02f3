#pragma once

#include "foundation/ui/iCollectionViewCell.h"
#include "lobby/cards/BikeStats.h"

namespace Platform {
class Graphic;
class Image;
class Label;
} // namespace Platform

namespace Tessaro::Ui {

/// The large card of a bike that comes out of a box. Its data is a `std::shared_ptr<BikeCardModel>` that has a camera
/// (see BikeCardUtil), which stays its user's to release.
class CardComponent : public iCollectionViewCell {
public:
    // Set by the template. `GradeImage` and `DescriptionText` may be empty.
    Ref<Image> GradeImage;
    Ref<Image> BikeImage;
    Ref<Label> BikeName;
    Ref<Image> SpeedName;
    Ref<Graphic> SpeedMarking;
    Ref<Graphic> SpeedBar;
    Ref<Label> SpeedText;
    Ref<Image> DurabilityName;
    Ref<Graphic> DurabilityMarking;
    Ref<Graphic> DurabilityBar;
    Ref<Label> DurabilityText;
    Ref<Image> BoosterName;
    Ref<Graphic> BoosterMarking;
    Ref<Graphic> BoosterBar;
    Ref<Label> BoosterText;
    StatTitles _speedSprites;
    StatTitles _boosterSprites;
    StatTitles _durabilitySprites;
    Ref<Label> DescriptionText;

    /// Draws one stat. The marker's parent is the track; bar and marker are pinned to its left end.
    static void SetGrade(StatValue stat, Graphic& bar, Graphic& marker, Label& text);

    void SetData(const std::any& data) override;
    /// Redraws only the stats.
    void Refresh(const std::any& data) override;
    void MakeBikeModel(const std::string& bikeId);

    void SetSpeed(StatValue stat) const { SetGrade(stat, *SpeedBar, *SpeedMarking, *SpeedText); }
    void SetDurability(StatValue stat) const { SetGrade(stat, *DurabilityBar, *DurabilityMarking, *DurabilityText); }
    void SetBooster(StatValue stat) const { SetGrade(stat, *BoosterBar, *BoosterMarking, *BoosterText); }
    void SetDescription(const std::string& text) const;

private:
    void OnCreate() override;
    const Scripts::Model::BikeCardModel& Card() const;
    void ShowStats() const;

    Ref<Node> _bikeTransform;
    Ref<Node> _bikeCameraTransform;
};

} // namespace Tessaro::Ui
