/*
 * Lays pages side by side, each as wide as the view, and keeps the view resting on one. GlideTo
 * and JumpTo go through Choose, which lays the pages out afresh and clamps the index before
 * anything moves. OnSettled puts the view back on the current page unless a drag or a glide is
 * under way.
 */
#include "platform/ui/PageScroller.h"

namespace Platform {
namespace {

constexpr float GlideSeconds = 0.35f;
/// A finger that lets go faster than this, in canvas units per second, turns the page however short its drag was.
constexpr float FlickSpeed = 300;

} // namespace

void PageScroller::Reload() {
    _loaded = true;
    JumpTo(startPage);
}

void PageScroller::GlideTo(int page) {
    if (!Choose(page)) return;
    _gliding = ScrollTo(PositionOf(_currentPage), GlideSeconds).With(Ease::OutCubic);
    PageChanged.Emit(int{_currentPage});
}

void PageScroller::JumpTo(int page) {
    if (!Choose(page)) return;
    SetPosition(PositionOf(_currentPage));
    PageChanged.Emit(int{_currentPage});
}

void PageScroller::OnSettled() {
    if (!_loaded) return Reload();
    // Pages come and go, and the window can be resized.
    LayOutPages();
    if (!IsDragging() && !_gliding.IsPlaying()) SetPosition(PositionOf(_currentPage));
}

void PageScroller::OnReleased(float speed) {
    const float page = Position() / std::max(ViewLength(), 1.0f);
    // In a view 400 wide, position 500 is page 1.25: a speed of 350 leads to page 2, -350 to page
    // 1, and 100 rounds to page 1.
    const float flicked = speed > 0 ? std::ceil(page) : std::floor(page);
    GlideTo(static_cast<int>(std::abs(speed) > FlickSpeed ? flicked : std::round(page)));
}

void PageScroller::LayOutPages() {
    const float width = ViewLength();
    _pageCount = 0;
    for (Node* page : Content().GetNode().Children()) {
        if (!page->IsActive()) continue;
        const Vec2 offset{width * static_cast<float>(_pageCount++), 0};
        UiRect::Of(*page).Place(Anchor::Left, offset, {width, 0}).Stretch(AlongY).MovePivot(Anchor::Center);
    }
    Content().SetWidth(PositionOf(_pageCount));
    // The order matters with no pages: the minimum gives -1 and the maximum brings it back to 0.
    _currentPage = std::max(std::min(_currentPage, _pageCount - 1), 0);
}

bool PageScroller::Choose(int page) {
    _currentPage = page;
    LayOutPages();
    // A page chosen before the first OnSettled counts as loaded, so the start page does not
    // replace it.
    _loaded |= _pageCount > 0;
    return _pageCount > 0;
}

float PageScroller::PositionOf(int page) const {
    return ViewLength() * static_cast<float>(page);
}

} // namespace Platform
