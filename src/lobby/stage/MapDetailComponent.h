#pragma once

#include "data/models/ModelsFwd.h"
#include "foundation/Prelude.h"
#include "platform/render/Sprite.h"

#include <array>

namespace Platform {
class Button;
class Image;
class Label;
} // namespace Platform

namespace Tessaro {

/// The pop-up that presents one map before it is raced: its names, picture, mission, record and stars. Its node
/// carries an animator with the triggers "Show" and "Hide". Whoever shows it must outlive it.
class MapDetailComponent : public Component {
public:
    using StartCallback =
        std::function<void(const std::string& mapId, const std::string& themeName, const std::string& mapName,
                           const std::string& themeId, int record, int rate)>;
    using OnClose = std::function<void()>;
    /// Runs once the pop-up has finished hiding.
    using OnDisable = std::function<void()>;
    /// A theme's large pictures: of its challenge course, then of its roads.
    using Pictures = std::array<Sprite, 2>;

    // Set by the template.
    /// Its root carries an Image.
    Template detailStar;
    Sprite challengeSprite;
    Pictures hummingBirdSprite;
    Pictures ghostSprite;
    Pictures zphyrosSprite;
    Ref<Label> ThemeName;
    Ref<Image> MapName;
    Ref<Image> MapImage;
    Ref<Node> RecordRoot;
    Ref<Node> StarRoot;
    Ref<Label> RecordText;
    Ref<Label> Description;
    Ref<Button> ExitButton;
    Ref<Button> StartButton;

    /// The exit button shows only with a `closeCallback`. Throws std::invalid_argument for an unknown theme.
    void Show(const MapModel& mapModel, const std::string& themeName, StartCallback startCallback,
              OnClose closeCallback = {}, OnDisable onDisable = {});
    void Hide();
    /// Hides it without the close callback.
    void DoExit();
    void DoStart();

    Sprite GetMapLargeImage(const std::string& themeId) const { return PicturesOf(themeId)[1]; }
    Sprite GetChallengeImage(const std::string& themeId) const { return PicturesOf(themeId)[0]; }

private:
    void OnStart() override;

    const Pictures& PicturesOf(const std::string& themeId) const;
    void ShowChallenge();
    void ShowRoad(bool locked);
    void ShowRecord();
    void OfferExit(OnClose closeCallback);

    /// What ends with the next showing.
    DisposableGroup compositeDisposable;
    Subscription _hiding;
    std::string _mapId;
    std::string _themeName;
    std::string _mapName;
    std::string _themeId;
    int _record = 0;
    int _rate = 0;
    /// Shown, and neither started nor closed yet.
    bool _isShown = false;
    StartCallback _startCallback;
    OnDisable _disableCallback;
};

} // namespace Tessaro
