#pragma once

#include "data/models/ModelsFwd.h"
#include "lobby/BasePresenter.h"
#include "lobby/stage/ITheme.h"
#include "platform/animation/AnimatorController.h"

#include <map>

namespace Platform {
class Button;
class Image;
class Label;
} // namespace Platform

namespace Tessaro {

class MapDetailComponent;
class ThemeComponent;
namespace Ui::main {
class MainCurrentBikePresenter;
}

/// The screen on which the player chooses a map: a page for each theme, and the pop-up from which a race starts. Each
/// showing fades the pages in and then presents what the last race has unlocked.
class StagePresenter : public Ui::BasePresenter {
public:
    class ThemeInterface final : public ITheme {
    public:
        explicit ThemeInterface(int totalCount) : TotalCount(totalCount) {}
        int GetUnLockCount() const override { return TotalCount; }

        int TotalCount;
    };

    // Set by the scene.
    Ref<Label> bikeName;
    Ref<Image> enhancedLevel;
    Ref<Image> rankLevel;
    Ref<Button> backButton;
    /// The current bike's panel, which leads to the garage.
    Ref<Button> upperButton;
    /// The panel that follows the last theme.
    Template upcomingPrefab;
    Ref<Node> themeRoot;
    Template MapDetailPrefab;
    /// Fades a theme page in.
    AnimatorController themeAnimator;
    Ref<Ui::main::MainCurrentBikePresenter> _currentBikePresenter;

    void ScrollToRoadId(const std::string& themeId, int index) const;
    /// Makes the map the current stage and changes to its race.
    static void LoadPlayScene(const std::string& mapId, const std::string& themeName, const std::string& mapName,
                              const std::string& themeId, int record, int rate);

private:
    void OnCreate() override;
    void OnActivate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnDestroy() override;
    void DisablePopUp(Node& popUp) override;

    void ShowCurrentBike() const;
    void MakeStageUI();
    void AddThemePage(const std::shared_ptr<ThemeModel>& theme);
    void ShowDetails(const ThemeModel& theme, int page);

    Routine Present();
    Routine FadeInPages();
    Routine PresentUnlocks(std::string themeId);

    /// By theme id, which is also their order.
    std::map<std::string, Ref<ThemeComponent>> themeComponents;
    Ref<MapDetailComponent> mapDetailComponent;
    bool _popUpOpen = false;
};

} // namespace Tessaro
