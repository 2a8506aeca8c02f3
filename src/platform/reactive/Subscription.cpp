/*
 * Ends callbacks through weak links: disposing only clears the link's live flag, and does nothing
 * once the source has let the link go.
 */
#include "platform/reactive/Subscription.h"

#include "platform/core/Object.h"

namespace Platform {

void Subscription::Dispose() const {
    if (const auto link = _link.lock()) link->Cut();
}

bool Subscription::IsActive() const {
    const auto link = _link.lock();
    return link && link->IsLive();
}

void DisposableGroup::Add(Subscription subscription) {
    if (_disposed) {
        subscription.Dispose();
        return;
    }
    // Sweeping before each growth keeps a long-lived owner of short-lived callbacks small.
    if (_members.size() == _members.capacity()) {
        // With 8 members at capacity 8 and 5 of them ended, 3 stay and the new one fits without
        // growth.
        std::erase_if(_members, [](const Subscription& member) { return !member.IsActive(); });
    }
    _members.push_back(std::move(subscription));
}

void DisposableGroup::Clear() {
    for (const Subscription& member : _members)
        member.Dispose();
    _members.clear();
}

void DisposableGroup::Dispose() {
    _disposed = true;
    Clear();
}

Owner::Owner(Object& object) : _group(object.Lifetime()) {}

Subscription Owner::Adopt(const std::shared_ptr<Link>& link) const {
    Subscription subscription(link);
    // A group already disposed cuts the link here, so the returned handle can be inactive from the
    // start.
    _group.Add(subscription);
    return subscription;
}

} // namespace Platform
