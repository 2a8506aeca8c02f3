/*
 * Keeps one banner page for each notice in the event model and turns the pages on a timer. The
 * pages are built at creation and then follow the model's add, remove and reset signals, while its
 * change signal reloads the dots and the scroller. Pages and dot count both come from that one
 * collection, so they agree only as long as both follow it.
 */
#include "lobby/main/EventCarousel.h"

#include "foundation/assets/AssetManager.h"
#include "lobby/main/EventComponent.h"
#include "lobby/main/EventIndicatorControllers.h"
#include "platform/reactive/Timers.h"
#include "platform/ui/PageScroller.h"
#include "race/RaceAccess.h"

namespace Tessaro::Ui::main {

void EventCarousel::OnCreate() {
    ReplacePages();
    Reload();

    const auto& events = Hub().EventModel.Events;
    events.Added.Subscribe(this, [this](const auto& notice) { AddPage(notice); });
    events.Removed.Subscribe(this, [this](const auto& notice) { RemovePage(notice); });
    events.Reset.Subscribe(this, [this] { ReplacePages(); });
    events.Changed.Subscribe(this, [this] { Reload(); });
    Every(this, SecondsPerPage, [this] { Advance(); });
}

void EventCarousel::AddPage(const std::shared_ptr<EventNotice>& notice) const {
    Node* page = AssetManager::Instance()->GetEventNotice(notice.get());
    if (!page) throw std::invalid_argument("No banner for this kind of notice");
    page->Require<EventComponent>().SetData(notice);
    page->SetParent(eventContents.Get());
}

void EventCarousel::RemovePage(const std::shared_ptr<EventNotice>& notice) const {
    for (Node* page : eventContents->Children())
        if (page->Require<EventComponent>().Notice() == notice) page->Destroy();
}

void EventCarousel::ReplacePages() const {
    eventContents->DestroyChildren();
    for (const auto& notice : Hub().EventModel.Events)
        AddPage(notice);
}

// The dots come first: the scroller announces its page to them.
void EventCarousel::Reload() const {
    _eventIndicatorControllers->Init(Hub().EventModel.Events.Count(), _scroller->startPage, *_scroller);
    _scroller->Reload();
}

void EventCarousel::Advance() const {
    // A turn that falls due during a drag is skipped, and the next tick tries again. The count is
    // tested first because it is also the divisor below. With 3 pages, page 2 leads to (2 + 1) % 3
    // = 0, so the last page wraps to the first.
    if (_scroller->PageCount() > 0 && !_scroller->IsDragging())
        _scroller->GlideTo((_scroller->CurrentPage() + 1) % _scroller->PageCount());
}

} // namespace Tessaro::Ui::main
