#pragma once

#include "data/models/ModelsFwd.h"
#include "foundation/Prelude.h"
#include "platform/render/Sprite.h"

#include <functional>
#include <optional>

namespace Tessaro::Scripts::Model {

/// What one card of the garage or the bike shop shows.
struct BikeCardModel {
    BikeCardModel(std::shared_ptr<Model::MyBikeModel> myBike, std::shared_ptr<Tessaro::BikeModel> bike)
        : MyBikeModel(std::move(myBike)), BikeModel(std::move(bike)) {}
    virtual ~BikeCardModel() = default;

    std::shared_ptr<Model::MyBikeModel> MyBikeModel; ///< Garage cards only.
    std::shared_ptr<Tessaro::BikeModel> BikeModel;
    std::optional<Observable<bool>> IsSoldOut; ///< Shop cards only.

    // Set by the card views.
    Sprite BikeCardSprite;
    TexturePtr RenderTexture; ///< The picture of the bike.
    Ref<Node> BikeCamera;     ///< Draws that picture.
};

/// A card in a list, where it can be selected and hidden.
class NewBikeCardModel : public BikeCardModel {
public:
    using SelectedChangedDelegate = std::function<void(bool)>;
    using HideChangeDelegate = std::function<void(bool)>;

    /// A garage card.
    using BikeCardModel::BikeCardModel;
    /// A shop card.
    NewBikeCardModel(std::shared_ptr<Tessaro::BikeModel> bike, int id, bool isSoldOut);

    bool Selected() const { return _selected; }
    void SetSelected(bool selected);
    bool Hide() const { return _hide; }
    void SetHide(bool hide);
    void BreakUp() const;

    int Id = 0; ///< The shop entry of a shop card.
    SelectedChangedDelegate selectedChanged;
    HideChangeDelegate hideChanged;
    std::function<void()> BreakUpDelegate;

private:
    bool _selected = false;
    bool _hide = false;
};

} // namespace Tessaro::Scripts::Model
