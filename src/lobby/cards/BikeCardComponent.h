#pragma once

#include "data/models/ModelsFwd.h"
#include "foundation/Prelude.h"
#include "platform/tween/Tween.h"

namespace Platform {
class Button;
class Image;
class Label;
class UiGroup;
} // namespace Platform

namespace Tessaro::Ui {

/// A cell of a bike list. While it is bound to a card, it keeps that card's bike before the card's camera.
class BikeCardComponent : public Component {
public:
    using SelectedDelegate = std::function<void(BikeCardComponent&)>;

    // Set by the template.
    /// On the node that fades, grows and shakes; the cell's own node is the list's to place.
    Ref<UiGroup> _canvasGroup;
    Ref<Label> _bikeName;
    Ref<Image> _gradeImage;
    Ref<Image> _bikeRawImage;
    Ref<Node> _soldOutImage;
    Ref<Button> _cardButton;
    Ref<Image> _selectedImage;

    int DataIndex = 0;
    /// Hears a tap, unless the card is a big one.
    SelectedDelegate Selected;

    void SetData(int dataIndex, std::shared_ptr<NewBikeCardModel> card, bool isBig);
    /// Lets go of the card and its bike, so that another cell can take them over.
    void Unbind();
    void MakeBikeModel(const std::string& bikeId);
    void SelectedChanged(bool selected);
    void HideChanged(bool hide);
    void ChangeScale() const;

private:
    void OnDestroy() override { Unbind(); }
    Node& Face() const;
    void FollowCard();
    void FallApart();

    std::shared_ptr<NewBikeCardModel> _data;
    Ref<Node> _bikeTransform;
    DisposableGroup _disposable;
    Tween _growing;
    Tween _fading;
    Tween _shaking;
};

} // namespace Tessaro::Ui
