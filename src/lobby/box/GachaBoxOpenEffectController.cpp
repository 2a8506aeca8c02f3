/*
 * Plays the opening of one reward box and shows its content. Init starts the intro and sets up a
 * wait for two flags: EffectCompleted, set when the intro is over, and ServerCompleted, set by
 * Open. The box opens once both are true, whichever comes first, so a slow reply simply prolongs
 * the wait. Init must come before Open, and gold must be added before it. Close destroys the node,
 * so each box needs a new effect.
 */
#include "lobby/box/GachaBoxOpenEffectController.h"

#include "data/models/BikeCardModel.h"
#include "foundation/CullingLayer.h"
#include "foundation/GameEventManager.h"
#include "foundation/audio/BikeAudioPlayer.h"
#include "foundation/ui/Clicks.h"
#include "foundation/ui/Messages.h"
#include "foundation/ui/iCollectionViewCell.h"
#include "lobby/cards/BikeCardUtil.h"
#include "lobby/profile/CharacterComponent.h"
#include "platform/animation/Animator.h"
#include "platform/core/Random.h"
#include "platform/reactive/Timers.h"
#include "platform/render/MeshRenderer.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/Layout.h"
#include "race/RaceAccess.h"

namespace Tessaro {
namespace {

// The position in this list is the index into _cardSprite: "A" stands at 2 and takes the third
// sprite. Both must keep the same order.
constexpr std::array<std::string_view, 5> Grades{"SS", "S", "A", "B", "C"};

constexpr float ShortestGoldFlight = 0.4f;
constexpr float LongestGoldFlight = 0.5f;
constexpr float GoldScale = 3.6f;
constexpr Vec3 GoldDrift{0, 0, -0.15f};
constexpr float GoldDriftSeconds = 1;

} // namespace

void GachaBoxOpenEffectController::Init(BoxType boxType) {
    // The materials follow the order of BoxLook, so GOLD takes index 3. A list too short for the
    // look makes at throw.
    _boxRenderer->material = _boxMaterials.at(static_cast<std::size_t>(boxType));
    effect->SetActive(false);
    _loopEffect->SetActive(false);
    CombineLatest(this, ServerCompleted, EffectCompleted, [this](bool isKnown, bool isIntroOver) {
        if (isKnown && isIntroOver) OpenBox();
    });
    // Counted in real time, so the intro also ends while game time is stopped.
    After(
        this, IntroSeconds, [this] { EffectCompleted.Set(true); }, TimeBase::Real);
    PlaySound(AudioItem::GACHA_1);
}

void GachaBoxOpenEffectController::OnStart() {
    _closeButtonText->SetText(TextOf("close"));
}

void GachaBoxOpenEffectController::ShowGold() {
    // Added inactive; PileUpGold switches each piece on when its flight begins.
    for (const Template& piece : _goldPrefabs)
        AddItem(piece, *GoldParent).SetActive(false);
}

void GachaBoxOpenEffectController::ShowCrank(int crank) {
    // Each prefab stands for an amount from 1 upwards, and the last one also serves larger
    // amounts: with 4 prefabs, 10 cranks take index 3, and 0 cranks take index 0. The exact number
    // is shown by ShowAmount.
    AddItem(_crankPrefabs.at(std::clamp<int>(crank, 1, std::ssize(_crankPrefabs)) - 1), *ItemParent);
}

void GachaBoxOpenEffectController::ShowRider(const std::string& characterId) {
    // The search takes in inactive nodes, as CardParent is switched on only when the box opens.
    Instantiate(_riderCard, CardParent.Get()).GetInTree<CharacterComponent>(Include::Inactive)->SetData(characterId);
}

// Returns null, and shows no card, for an unknown bike. Otherwise the caller must keep the card
// and release its camera through BikeCardUtil::DespawnCamera.
std::shared_ptr<BikeCardModel> GachaBoxOpenEffectController::ShowBikeCard(const std::string& bikeId) {
    const std::shared_ptr<BikeModel> bike = Hub().GetBikeModel(bikeId);
    if (!bike) return nullptr;

    const auto card = std::make_shared<BikeCardModel>(nullptr, bike);
    // A level that is not in the list leaves the card's sprite as it was.
    if (const auto grade = std::ranges::find(Grades, bike->Level.Value()); grade != Grades.end())
        card->BikeCardSprite = _cardSprite.at(grade - Grades.begin());
    BikeCardUtil::MakeCameraRenderTexture(*card);
    Instantiate(_bikeCard, CardParent.Get()).Require<iCollectionViewCell>().SetData(card);
    return card;
}

Node& GachaBoxOpenEffectController::AddItem(const Template& item, Node& parent) const {
    Node& node = Instantiate(item, &parent);
    node.SetLayerInTree(CullingLayer::Gacha);
    return node;
}

void GachaBoxOpenEffectController::Open(Goods type, int count) {
    // Type and count are stored before the flag is set, because setting it may open the box, and
    // OpenBox reads both.
    _boxType = type;
    _count = count;
    ServerCompleted.Set(true);
}

void GachaBoxOpenEffectController::DebugOpen(int type) {
    constexpr int SampleGold = 500;
    constexpr int SampleCranks = 10;
    // Ends the intro at once, so that the Open below need not wait for it.
    EffectCompleted.Set(true);
    switch (static_cast<Goods>(type)) {
    case Goods::None: ShowBikeCard("3006"); return Open();
    case Goods::Gold: ShowGold(); return Open(Goods::Gold, SampleGold);
    case Goods::Crank: ShowCrank(SampleCranks); return Open(Goods::Crank, SampleCranks);
    }
}

void GachaBoxOpenEffectController::OpenBox() {
    for (const Ref<Animator>& animator : {boxAnimator, camAnimator, itemAnimator})
        animator->SetTrigger("Open");
    for (const Ref<Node>& part : {_uiButton, CardParent, effect, _loopEffect})
        part->SetActive(true);
    // None means a rider or a bike, which has a card instead of a number.
    if (_boxType != Goods::None) ShowAmount();
    if (GoldParent->ChildCount() > 0) PileUpGold();
    PlaySound(AudioItem::GACHA_2);
    // Connected only now, so a click cannot close the effect before the box has opened.
    OnClick(this, *_button, [this] { Close(); });
}

void GachaBoxOpenEffectController::ShowAmount() const {
    _goodsImage->SetSprite(goodsImages[_boxType == Goods::Gold ? 0 : 1]);
    // One image for each digit: 500 gives sprites 5, 0 and 0. A negative count is shown as 0,
    // since a minus sign has no sprite.
    for (const char digit : std::to_string(std::max(_count, 0))) {
        auto& image = Instantiate(_numberPrefab, _numberPanel.Get()).Require<Image>();
        image.SetSprite(_numberSprites.at(digit - '0'));
        image.SetNativeSize();
    }
    _goodsPanel->SetActive(true);
    RebuildLayout(*_goodsPanel);
}

void GachaBoxOpenEffectController::PileUpGold() {
    for (Node* piece : GoldParent->Children()) {
        // The pose set in the prefab is the piece's goal. It is read before the reset to the
        // parent's origin, from where the piece flies back to it while growing from 1 to 3.6.
        const Pose place = piece->LocalPose();
        const float seconds = Use<Random>().Range(ShortestGoldFlight, LongestGoldFlight);
        piece->SetLocalPose({});
        piece->SetLocalScale(1);
        piece->SetActive(true);
        Sequence(piece)
            .Append(MoveLocalTo(*piece, place.position, seconds).With(Ease::Linear))
            .Join(RotateLocalTo(*piece, place.rotation, seconds).With(Ease::Linear))
            .Join(ScaleTo(*piece, GoldScale, seconds).With(Ease::Linear))
            .InRealTime();
    }
    // The pile begins to sway after 0.5 seconds, the longest flight, so no piece is still on its
    // way.
    MoveLocalTo(*GoldParent, GoldParent->LocalPosition() + GoldDrift, GoldDriftSeconds)
        .With(Ease::InOutSine)
        .Delay(LongestGoldFlight)
        .Repeat(Tween::Forever, Loop::PingPong)
        .InRealTime()
        .Named("GoldIdle");
}

void GachaBoxOpenEffectController::Close() {
    // BoxItemController answers this event by releasing the bike card's camera.
    GameEventManager::TriggerEvent(GameEvent::UIShowPre);
    GetNode().Destroy();
    Hub().IsBoxOpen = false;
}

} // namespace Tessaro
