#pragma once

#include "foundation/Prelude.h"

namespace Platform {
class PageScroller;
}

namespace Tessaro::Ui::main {

/// The dots under the banners, which are its children.
class EventIndicatorControllers : public Platform::Component {
public:
    /// Makes the dots anew, and has them follow `scroller`.
    void Init(int totalCount, int startPage, const PageScroller& scroller);
    /// Throws `std::invalid_argument` for a page without a dot.
    void OnPageChanged(int pageNum);
    int TotalCount() const { return _totalCount; }

private:
    void Mark(int page) const;

    int _totalCount = 0;
    Subscription _following;
};

} // namespace Tessaro::Ui::main
