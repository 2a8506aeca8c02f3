/*
 * Lays equal pages out in a row and moves their container until the wanted page rests in the
 * view's centre. PlacePages computes one container position per page, and the moves aim at those,
 * so an adapter must be set first. After a drag, OnFrame waits for the coasting to slow and snaps
 * to the nearest page; a tap on a map tile snaps to its page and raises PageChanged on arrival.
 */
#include "lobby/stage/Pager.h"

#include "foundation/CDebug.h"
#include "lobby/stage/MapComponent.h"
#include "lobby/stage/PagerAdapter.h"
#include "platform/core/Format.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/UiSystem.h"
#include "platform/ui/UiTweens.h"

namespace Tessaro::Scripts::Utils {
namespace {

/// Shared by all pagers: a drag on one stops the moves of all.
constexpr const char* GlideName = "Lerp";
constexpr float GlideSeconds = 0.5f;
// In canvas units and seconds.
constexpr float SquaredSnapSpeed = 2000;
constexpr float SquaredArrivalDistance = 8;

} // namespace

void Pager::OnCreate() {
    _scrollRect = GetNode().Require<ScrollView>();
    _container = _scrollRect->Content();
}

void Pager::SetPagerAdapter(PagerAdapter& adapter) {
    for (int position = 0; position < adapter.GetCount(); ++position)
        adapter.InstantiateItem(position).SetParent(&_container->GetNode());
    PlacePages();
    SetPage(adapter.GetStartPage());
}

void Pager::PlacePages() {
    const std::vector<Node*> pages = _container->GetNode().Children();
    // Three pages 300 wide with spacing 20 give a step of 320 and a travel of 640. The pages sit
    // at -320, 0 and 320, and the container centres them at 0, -320 and -640.
    const float step = UiRect::Of(*pages.at(0)).Width() + static_cast<float>(spacing);
    const float travel = step * static_cast<float>(pages.size() - 1);

    // Wider than the view by just the way from the first page to the last, so that both come to rest in its centre
    // however wide the window is.
    _container->Stretch(AlongX);
    _container->pivot.x = 0;
    _container->extent.x = travel;

    _pagePositions.clear();
    for (Node* page : pages) {
        const float along = step * static_cast<float>(_pagePositions.size());
        UiRect::Of(*page).SetX(along - travel / 2);
        _pagePositions.push_back(-along);
    }
}

void Pager::SetPage(int index) {
    AimAt(Clamped(index));
    CDebug::Log(Format("StartPage : {0}", _currentPage));
    _container->SetX(_pagePositions[_currentPage]);
}

void Pager::MoveToPage(int index) {
    _onClick = false;
    AimAt(index);
    GlideToCurrentPage();
}

void Pager::LerpToPage(int index) {
    AimAt(Clamped(index));
    const float distance = _pagePositions[_currentPage] - _container->Offset().x;
    // The limit is squared, so it means about 2.8 units; that close, the container is set in place
    // without a glide.
    if (distance * distance < SquaredArrivalDistance) return Arrive();
    GlideToCurrentPage().Then([this] { Arrive(); });
}

int Pager::GetNearestPage() const {
    if (_pagePositions.empty()) return _currentPage;
    const auto distance = [now = _container->Offset().x](float position) { return std::abs(position - now); };
    return static_cast<int>(std::ranges::min_element(_pagePositions, {}, distance) - _pagePositions.begin());
}

bool Pager::IsChild(const Node& node) const {
    return node.Parent() && node.Parent()->IsInside(_container->GetNode());
}

int Pager::Clamped(int index) const {
    return std::clamp(index, 0, static_cast<int>(_pagePositions.size()) - 1);
}

void Pager::AimAt(int page) {
    _currentPage = page;
    _lerp = false;
    _glide.Stop();
    _scrollRect->StopMoving();
}

Tween Pager::GlideToCurrentPage() {
    _glide = SlideXTo(*_container, _pagePositions.at(_currentPage), GlideSeconds).With(Ease::OutQuart).Named(GlideName);
    return _glide;
}

void Pager::Arrive() {
    _container->SetX(_pagePositions[_currentPage]);
    // The tap's mark is cleared before the signal goes out, so that a later snap after a drag
    // stays silent.
    if (std::exchange(_onClick, false)) PageChanged.Emit(_currentPage);
}

void Pager::OnFrame() {
    if (!_lerp) return;
    const float speed = _scrollRect->Velocity().x;
    // The limit is squared too: about 45 units a second in either direction. LerpToPage clears
    // _lerp through AimAt, so the snap starts once per drag.
    if (speed * speed < SquaredSnapSpeed) LerpToPage(GetNearestPage());
}

void Pager::OnBeginDrag(const PointerEvent&) {
    Use<Tweens>().Stop(GlideName);
    _lerp = false;
    _onClick = false;
    _dragging = true;
}

void Pager::OnEndDrag(const PointerEvent&) {
    _lerp = true;
    _dragging = false;
}

void Pager::OnPointerClick(const PointerEvent& event) {
    if (_dragging || !event.hit || !IsChild(*event.hit)) return;
    for (Node* hit : Use<UiSystem>().HitAll(event.position)) {
        const MapComponent* tile = hit->Get<MapComponent>();
        // Pages can overlap, so a tile that refuses the point, for instance at an empty corner, is
        // passed over for another one under the pointer.
        if (!tile || !tile->IsClicked(event.position)) continue;
        _onClick = true;
        // The tile must sit on the page's own node, a direct child of the container, for its
        // sibling index to be the page index.
        return LerpToPage(hit->SiblingIndex());
    }
}

} // namespace Tessaro::Scripts::Utils
