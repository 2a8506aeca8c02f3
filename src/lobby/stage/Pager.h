#pragma once

#include "foundation/Prelude.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Pointer.h"

namespace Platform {
class ScrollView;
}

namespace Tessaro::Scripts::Utils {

class PagerAdapter;

/// Makes the horizontal scroll view on its node a row of equal pages. It snaps to the nearest page after a drag, and
/// brings a tapped map tile to the centre. Moves take game time.
class Pager : public Component, public PointerHandler, public DragHandler {
public:
    /// A tapped page has arrived at the centre. Drags and moves by code are silent.
    Signal<int> PageChanged;

    // Set by the template.
    /// The gap between two pages; below 0 they overlap.
    int spacing = 0;

    /// Takes the adapter's pages, of which there must be one at least, and shows its start page.
    void SetPagerAdapter(PagerAdapter& adapter);
    /// At once; the index is clamped.
    void SetPage(int index);
    /// Throws for a page that is not there.
    void MoveToPage(int index);
    /// Raises PageChanged on arrival, if a tap asked for it; the index is clamped.
    void LerpToPage(int index);
    int GetNearestPage() const;
    /// Whether the node is a page or lies in one.
    bool IsChild(const Node& node) const;

private:
    void OnCreate() override;
    void OnFrame() override;
    void OnDeactivate() override { _onClick = _dragging = false; }
    void OnBeginDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;

    void PlacePages();
    int Clamped(int index) const;
    /// Ends whatever motion there is, and heads for the page.
    void AimAt(int page);
    Tween GlideToCurrentPage();
    void Arrive();

    Ref<ScrollView> _scrollRect;
    Ref<UiRect> _container;
    /// For each page, the container's x that centres it.
    std::vector<float> _pagePositions;
    Tween _glide;
    int _currentPage = 0;
    /// A drag has ended, and the snap waits for the coasting to slow down.
    bool _lerp = false;
    bool _dragging = false;
    /// The running snap was asked for by a tap.
    bool _onClick = false;
};

} // namespace Tessaro::Scripts::Utils
