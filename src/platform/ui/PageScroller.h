#pragma once

#include "platform/ui/ScrollView.h"

namespace Platform {

/// A row of pages, each the size of the view, that always comes to rest on one. The pages are the active children of
/// Content(). With no pages, nothing here does or announces anything.
class PageScroller final : public ScrollView {
public:
    PageScroller() : ScrollView(AlongX) {}

    /// Every page that it sets out for, also the one it is already on.
    Signal<int> PageChanged;
    int startPage = 0;

    /// Reads the pages again and jumps to the start page. It does so by itself when it first runs.
    void Reload();
    int PageCount() const { return _pageCount; }
    int CurrentPage() const { return _currentPage; }

    /// Pages are clamped.
    void GlideTo(int page);
    void JumpTo(int page);
    void NextPage() { GlideTo(_currentPage + 1); }
    void PreviousPage() { GlideTo(_currentPage - 1); }

private:
    void OnSettled() override;
    void OnReleased(float speed) override;
    void LayOutPages();
    float PositionOf(int page) const;
    /// Makes the nearest page that exists the current one; false when there is none.
    bool Choose(int page);

    int _pageCount = 0;
    int _currentPage = 0;
    bool _loaded = false;
    Tween _gliding;
};

} // namespace Platform
