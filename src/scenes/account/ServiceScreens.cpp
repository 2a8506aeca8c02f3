/*
 * Draws the web view, the games pages and the sign-in choosers outside any scene, each in a slot
 * of its own under one lasting root. A follower subscribes to each service's state and, on a
 * change, fills its slot with a newly built screen or empties it. Close buttons, choices and the
 * back key do not touch the slot; they call the service, whose changed state then comes back
 * through the subscription. The callbacks hold references to services and slots, so both must
 * outlive them.
 */
#include "scenes/account/ServiceScreens.h"

#include "art/ui/Kit.h"
#include "foundation/StringUtils.h"
#include "platform/core/Application.h"
#include "platform/core/Format.h"
#include "platform/input/Input.h"
#include "platform/services/LocalGamesService.h"
#include "platform/services/LocalSocialSignIn.h"
#include "platform/services/LocalWebView.h"
#include "platform/ui/Canvas.h"

#include <algorithm>

namespace Tessaro::Scenes {
namespace {

using namespace Art;
using namespace Art::Kit;

constexpr int ServiceOrder = Order::Spinner + 50;

/// The node that holds a slot for each service.
Ref<Node> ServicesRoot;

/// Holds at most one screen of a service. Being older than every scene, it hears the back key first.
class ScreenSlot : public Component {
public:
    void Show(const View& screen, std::function<void()> onBack) {
        // Clearing comes first, both to keep a single screen in the slot and because it also drops
        // the back action, which is set afterwards.
        Clear();
        _onBack = std::move(onBack);
        CanvasOf(ServiceOrder, {screen}).AddTo(GetNode());
    }

    void Clear() {
        GetNode().DestroyChildren();
        _onBack = nullptr;
    }

private:
    void OnFrame() override {
        // A screen without a back action leaves the key untaken for others. The action is moved
        // out before it is called, since it may lead to Show or Clear on this same slot, which
        // would otherwise replace the function while it runs.
        if (_onBack && Use<Input>().TakeBack()) std::exchange(_onBack, nullptr)();
    }

    std::function<void()> _onBack;
};

/// Keeps its node at the web view's margins.
class WebViewFrame : public Component {
    void OnLateFrame() override {
        // The margins come in pixels and the frame is laid out in canvas units, hence the
        // division: 120 pixels at a scale of 2 become 60. Doing this every frame follows changes
        // of margins and scale alike.
        const Insets pixels = Use<LocalWebView>().Margins();
        const float scale = GetNode().GetInParents<Canvas>()->Scale();
        UiRect::Of(GetNode()).Fill(
            {pixels.left / scale, pixels.bottom / scale, pixels.right / scale, pixels.top / scale});
    }
};

View Chooser(Object& service, Words title, const std::vector<LocalIdentity>& identities,
             const std::function<void(std::size_t)>& choose, const std::function<void()>& cancel) {
    constexpr Color Avatars[] = {Palette::Cool, Palette::Health, Palette::Violet};
    Views rows{Paragraph("serviceChooseIdentity")};
    for (std::size_t i = 0; i < identities.size(); ++i) {
        // The colours repeat after the third identity: index 3 gives 3 % 3 = 0, the first colour
        // again. The node names below count from 1 instead.
        const View avatar = Disc(Avatars[i % std::size(Avatars)], 68).Holding({Icon("person", 42, Palette::Ink)});
        rows.push_back(SlabButton(Palette::Paper, {avatar, Heading(Raw(identities[i].name), Palette::Ink).TextLeft()})
                           .Named(Format("Identity{0}", i + 1))
                           .Wide()
                           .Height(108)
                           .OnClick(service, [choose, i] { choose(i); }));
    }
    rows.push_back(Paragraph("serviceIsLocal", Palette::Slate).TextSize(SmallestText));
    // It rises from the bottom, as a phone's account picker does, and so leaves the title of the panel that asked for
    // it in sight instead of stacking its own ribbon under it.
    const auto fromTheBottom = [](Node& popup) {
        UiRect& frame = UiRect::Of(*popup.Find("Frame"));
        // With both anchors on one point and the pivot at the bottom too, the offset below is the
        // gap under the panel's lower edge, however tall the list of identities makes it.
        frame.anchorMin = frame.anchorMax = Anchor::Bottom;
        frame.MovePivot(Anchor::Bottom);
        frame.inSafeArea = true;
        frame.SetOffset({0, Margin});
    };
    return Popup(std::move(title), rows, CloseButton().Named("CancelSignIn").OnClick(service, cancel))
        .Do(fromTheBottom);
}

/// The key that the build's settings give this identifier.
std::string KeyOf(const std::string& identifier) {
    // The settings map keys to identifiers, so the reverse lookup has to search. An identifier
    // that is not listed is returned unchanged and serves as its own key.
    for (const auto& [key, id] : Use<Application>().Settings.gamesServiceIds)
        if (id == identifier) return key;
    return identifier;
}

View AchievementRow(const std::string& id, float percent) {
    // The shown figure is rounded down, so 99.6 reads as 99% beside the hourglass, and 100%
    // appears only together with the trophy.
    const bool done = percent >= 100;
    return Panel().HugHeight().Gap(Margin).Row({
        Icon(done ? "trophy" : "hourglass", 56, done ? Palette::Gold : Palette::Slate),
        Column({Paragraph(KeyOf(id)).TextLeft(), Gauge(done ? Palette::Gold : Palette::Cool, percent / 100)}).Gap(8),
        Heading(Raw(Format("{0:0}%", std::floor(percent)))).Width(100).TextRight(),
    });
}

/// From a key such as "leaderboard_ghost_road12" or "leaderboard_ghost_challenge".
std::string LeaderboardTitle(const std::string& key) {
    const auto has = [&](std::string_view word) { return key.find(word) != key.npos; };
    // A key that names neither of the first two themes falls to the third.
    const std::string theme = Words(has("hummingbird") ? "hbird" : has("ghost") ? "ghost" : "zephyros").Resolve();
    if (!has("_road")) return Format(Words("serviceChallengeBoard").Resolve(), theme);
    // The road number is whatever follows the last character that is not a digit:
    // "leaderboard_ghost_road12" gives "12". It stays text, so a leading zero is kept.
    return Format(Words("serviceRoadBoard").Resolve(), theme, key.substr(key.find_last_not_of("0123456789") + 1));
}

View LeaderboardPanel(const LocalGamesService::Leaderboard& board) {
    Views rows{Heading(Raw(LeaderboardTitle(KeyOf(board.id))), Palette::Cool).TextLeft()};
    for (const LocalGamesService::Standing& standing : board.standings) {
        // A board that ranks the lowest score first holds times, so its scores are formatted as
        // such; others are shown as grouped whole numbers.
        const bool isTime = board.order == GamesService::ScoreOrder::LowestFirst;
        const std::string score =
            isTime ? StringUtils::GetTimeString(standing.score) : Format("{0:N0}", standing.score);
        const Color color = standing.isSignedIn ? Palette::Gold : Palette::Paper;
        // The heading is already in the list, so its size is the rank: 1 for the first standing, 2
        // for the second. The standings must therefore arrive in ranked order.
        rows.push_back(Row({Body(Raw(Format("{0}.  {1}", rows.size(), standing.name)), color).TextLeft(),
                            Heading(Raw(score), color).TextRight()}));
    }
    return Panel().HugHeight().Gap(8).Column(rows);
}

View GamesPage(LocalGamesService& games, LocalGamesService::Page page) {
    const auto close = [&games] { games.Close(); };
    if (page == LocalGamesService::Page::SignIn) {
        return Chooser(
            games, "accountBtnPlayGame", games.Identities(), [&games](std::size_t i) { games.Choose(i); }, close);
    }
    // Whatever is not the achievements page counts as leaderboards from here on.
    // FollowGamesService handles None itself and never passes it in.
    const bool showsAchievements = page == LocalGamesService::Page::Achievements;
    Views rows;
    if (showsAchievements) {
        for (const auto& [id, percent] : games.Achievements())
            rows.push_back(AchievementRow(id, percent));
    } else {
        for (const auto& board : games.Leaderboards())
            rows.push_back(LeaderboardPanel(board));
    }
    return Page({
                    Header(showsAchievements ? "serviceAchievements" : "serviceLeaderboards",
                           BackButton().Named("CloseService").OnClick(games, close)),
                    Row({Icon("person", 36, Palette::Slate), Body(Raw(games.UserName()), Palette::Slate).TextLeft()}),
                    List(EmptyState("serviceNothingYet", showsAchievements ? "trophy" : "ranking"), rows),
                })
        .Named(showsAchievements ? "Achievements" : "Leaderboards");
}

View WebPage(const LocalWebView& web) {
    Views blocks;
    for (const LocalWebView::Block& block : web.Blocks())
        blocks.push_back(Paragraph(Raw(block.text), block.isHeading ? Palette::Gold : Palette::Paper)
                             .TextSize(block.isHeading ? 30 : 26)
                             .TextLeft());
    // Once loading is over, a page without blocks shows the failure message, which is the list's
    // empty state. The state is read only while building, so each change needs a new page.
    const View content = web.GetState() == LocalWebView::State::Loading
                             ? Spinner()
                             : List(EmptyState("servicePageFailed", "offline"), blocks).Fill(Margin);
    return Stack({content}).Named("WebPage").Do([](Node& node) { node.Add<WebViewFrame>(); });
}

void FollowGamesService(ScreenSlot& slot) {
    LocalGamesService& games = Use<LocalGamesService>();
    games.OpenPage().Subscribe(slot, [&](LocalGamesService::Page page) {
        page == LocalGamesService::Page::None ? slot.Clear()
                                              : slot.Show(GamesPage(games, page), [&] { games.Close(); });
    });
}

void FollowSocialSignIn(ScreenSlot& slot) {
    LocalSocialSignIn& social = Use<LocalSocialSignIn>();
    social.IsAsking().Subscribe(slot, [&](bool asking) {
        if (!asking) return slot.Clear();
        // The same action serves the close button and the back key, so both end the request in the
        // same way.
        const auto cancel = [&] { social.Cancel(); };
        slot.Show(
            Chooser(
                social, "accountBtnFacebook", social.Identities(), [&](std::size_t i) { social.Choose(i); }, cancel),
            cancel);
    });
}

void FollowWebView(ScreenSlot& slot) {
    const LocalWebView& web = Use<LocalWebView>();
    // The null back action means that this slot never takes the back key while a web page is open.
    const auto refresh = [&] { web.IsVisible().Value() ? slot.Show(WebPage(web), nullptr) : slot.Clear(); };
    web.PageChanged.Subscribe(slot, refresh);
    // The lambda is copied because it is a local that ends with this function, whereas the web
    // view and the slot it refers to live on.
    web.IsVisible().Subscribe(slot, [refresh](bool) { refresh(); });
}

} // namespace

void AddServiceScreens() {
    Node& root = Node::Create("Services");
    // The slots and their subscriptions must survive scene changes, since a service can ask for a
    // screen in any scene.
    root.KeepAcrossScenes();
    ServicesRoot = root;
    FollowWebView(root.AddChild("WebView").Add<ScreenSlot>());
    FollowGamesService(root.AddChild("Games").Add<ScreenSlot>());
    FollowSocialSignIn(root.AddChild("SocialSignIn").Add<ScreenSlot>());
}

bool IsServiceScreenShown() {
    // The reference is empty until AddServiceScreens has run, and nothing can be shown before
    // that.
    if (!ServicesRoot) return false;
    // A slot has children only while it shows a screen, so nothing else may be added under a
    // slot's node.
    return std::ranges::any_of(ServicesRoot->Children(), [](const Node* slot) { return !slot->Children().empty(); });
}

} // namespace Tessaro::Scenes
