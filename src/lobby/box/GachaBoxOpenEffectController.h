#pragma once

#include "data/models/ModelsFwd.h"
#include "foundation/Prelude.h"
#include "platform/render/Material.h"
#include "platform/render/Sprite.h"

#include <array>

namespace Platform {
class Animator;
class Button;
class Image;
class Label;
class MeshRenderer;
} // namespace Platform

namespace Tessaro {

/// The opening of a reward box, over whatever is on screen and in real time. The box rattles until both its intro has
/// run and the reward is known; then it bursts, shows the reward and can be closed.
class GachaBoxOpenEffectController : public Component {
public:
    enum class BoxType { PAPER, BRONZE, SILVER, GOLD, RAINBOW };
    /// What the goods panel counts.
    enum class Goods { None, Gold, Crank };

    static constexpr double IntroSeconds = 1.8;

    // Set by the template.
    Ref<MeshRenderer> _boxRenderer;
    /// By BoxType.
    std::vector<Material> _boxMaterials;
    Ref<Animator> boxAnimator;
    Ref<Animator> camAnimator;
    Ref<Animator> itemAnimator;
    /// The burst, and what goes on after it.
    Ref<Node> effect;
    Ref<Node> _loopEffect;
    Ref<Node> ItemParent;
    Ref<Node> GoldParent;
    /// On the canvas; hidden until the box opens, as the next two are.
    Ref<Node> CardParent;
    Ref<Node> _uiButton;
    Ref<Node> _goodsPanel;
    Ref<Node> _numberPanel;
    Template _numberPrefab;
    /// Gold, cranks.
    std::array<Sprite, 2> goodsImages;
    Ref<Image> _goodsImage;
    Ref<Button> _button;
    Ref<Label> _closeButtonText;
    /// The card's frames for the grades "SS", "S", "A", "B" and "C".
    std::array<Sprite, 5> _cardSprite;
    std::array<Sprite, 10> _numberSprites;
    std::vector<Template> _goldPrefabs;
    /// For one crank, two, and so on; the last is for that many or more.
    std::vector<Template> _crankPrefabs;
    Template _bikeCard;
    /// A CharacterComponent is on or below its root.
    Template _riderCard;

    Observable<bool> ServerCompleted;
    Observable<bool> EffectCompleted;

    /// Dresses the box and starts the intro.
    void Init(BoxType boxType);
    // At most one of these four puts something in the box.
    void ShowGold();
    void ShowCrank(int crank);
    void ShowRider(const std::string& characterId);
    /// The caller releases the card's camera. A bike that the catalogue lacks gets no card.
    std::shared_ptr<BikeCardModel> ShowBikeCard(const std::string& bikeId);
    /// The reward is known: the box opens as soon as its intro is over.
    void Open(Goods type = Goods::None, int count = 0);
    /// For trying the template: opens at once on 0 a bike, 1 gold or 2 cranks.
    void DebugOpen(int type);

private:
    void OnStart() override;

    Node& AddItem(const Template& item, Node& parent) const;
    void OpenBox();
    void ShowAmount() const;
    void PileUpGold();
    void Close();

    Goods _boxType = Goods::None;
    int _count = 0;
};

} // namespace Tessaro
