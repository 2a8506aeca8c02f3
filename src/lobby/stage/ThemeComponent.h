#pragma once

#include "data/models/ModelsFwd.h"
#include "lobby/stage/ITheme.h"
#include "lobby/stage/MapComponent.h"
#include "platform/storage/Resources.h"

#include <array>

namespace Platform {
class Button;
class ScrollView;
} // namespace Platform

namespace Tessaro {

namespace Scripts::Utils {
class Pager;
}

/// One theme's row of map tiles on the stage screen: the roads, and last the challenge. It keeps each tile in step with
/// its map and highlights the one in the centre. Its node carries the Pager.
class ThemeComponent : public Component {
public:
    using SpritePair = std::array<Sprite, 2>;

    /// Opens every tile of a theme to taps, the locked ones too, once one of its maps is unlocked.
    class MapInterface final : public MapComponent::IStageMap {
    public:
        explicit MapInterface(std::shared_ptr<const ITheme> theme) : _theme(std::move(theme)) {}
        bool IsUnlocked() const override { return _theme->GetUnLockCount() > 0; }

    private:
        std::shared_ptr<const ITheme> _theme;
    };

    // Set by the template.
    /// The scroll view's content; child i is the tile of page i.
    Ref<Node> MapRoot;
    Ref<ScrollView> ScrollRect;
    /// Hidden; its particles play when it is activated. May be empty.
    Ref<Node> UnLockAnimation;
    Ref<Button> _challengeModeButton;
    Ref<Image> _buttonImage;
    SpriteAtlas _bgAtlas;
    /// Toward the challenge, back to the roads.
    SpritePair _pressedImage;
    SpritePair _normalImage;
    Template MapPrefab;
    Template ChalPrefab;
    Sprite _hummingbirdChallengeImage;
    Sprite _zephyrosChallengeImage;
    Sprite _ghostChallengeImage;
    /// Locked, unlocked.
    SpritePair _hummingbirdMainImage;
    SpritePair _zephyrosMainImage;
    SpritePair _ghostMainImage;
    /// By theme.
    std::array<Sprite, 3> challengeItems;
    /// Its root carries an Image.
    Template miniStar;
    /// Earned, missing.
    SpritePair miniStartSprites;

    // Set by the screen.
    /// Needed by Init.
    std::shared_ptr<const ITheme> ThemeInterface;
    /// Called with the page of a tapped tile, once that is in the centre.
    std::function<void(int page)> ShowDetails;

    void Init(std::shared_ptr<ThemeModel> themeModel);
    MapComponent& TileAt(int page) const;

    void MoveToPage(int page) const;
    void MoveToChallenge() const;
    /// To the last unlocked road.
    void MoveToRoad() const;
    /// Another page has come to the centre.
    void OnChangeIndex(int index);

    void ShowThemeUnlock() const;
    void HideThemeUnlock() const;

    static std::string GetMapBgSpriteName(const std::string& themeId, const std::string& mapId);
    static std::string GetScoreString(int score);
    /// These two throw std::invalid_argument for an unknown theme.
    Sprite GetMapImage(const std::string& themeId, int index) const;
    Sprite GetChallengeItemImage(const std::string& themeId) const;

private:
    void OnStart() override;
    void OnFrame() override;
    /// Or the effect would play again with each showing of the page.
    void OnDeactivate() override { HideThemeUnlock(); }

    MapComponent& AddRoadTile(const MapModel& map) const;
    MapComponent& AddChallengeTile(const MapModel& map) const;
    void Follow(MapComponent& tile, const MapModel& map);
    void ShowLock(const MapComponent& tile, const MapModel& map) const;
    void ShowRecord(const MapComponent& tile, const MapModel& map) const;
    void ShowStars(const MapComponent& tile, const MapModel& map) const;
    int StartPage() const;
    int ChallengePage() const;

    Ref<Scripts::Utils::Pager> _pager;
    std::shared_ptr<ThemeModel> _themeModel;
    /// Which of the button's pictures applies.
    int arrowIndex = 0;
    /// The page last found in the centre.
    int _currentIndex = 0;
};

} // namespace Tessaro
