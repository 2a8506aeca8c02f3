#pragma once

#include "data/models/ModelsFwd.h"
#include "foundation/Prelude.h"

namespace Platform {
class PageScroller;
}

namespace Tessaro::Ui::main {

class EventIndicatorControllers;

/// The main screen's banners: a page for each of the server's notices, which turn by themselves.
class EventCarousel : public Platform::Component {
public:
    static constexpr double SecondsPerPage = 3;

    // Set by the template.
    Ref<PageScroller> _scroller;
    /// The scroller's content.
    Ref<Node> eventContents;
    Ref<EventIndicatorControllers> _eventIndicatorControllers;

private:
    void OnCreate() override;

    void AddPage(const std::shared_ptr<EventNotice>& notice) const;
    void RemovePage(const std::shared_ptr<EventNotice>& notice) const;
    void ReplacePages() const;
    void Reload() const;
    void Advance() const;
};

} // namespace Tessaro::Ui::main
