// Nothing outlives its owner. Whatever calls back later (a signal, a timer, a tween, a job, a request) takes an Owner
// first and stops when that owner ends. The source keeps the callback; the owner and the returned Subscription hold it
// weakly and can only switch it off. Main thread only.
#pragma once

#include <memory>
#include <source_location>
#include <vector>

namespace Platform {

class Object;

/// Where in the source a callback was handed over; named in the log when it throws.
using Place = std::source_location;

/// The source's record of one callback. A source skips links that are no longer live and drops them when it likes.
class Link {
public:
    virtual ~Link() = default;

    bool IsLive() const { return _live; }
    void Cut() { _live = false; }

private:
    bool _live = true;
};

/// Ends one callback early. Dropping the handle ends nothing.
class Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::weak_ptr<Link> link) : _link(std::move(link)) {}

    void Dispose() const;
    bool IsActive() const;

private:
    std::weak_ptr<Link> _link;
};

/// Subscriptions that end together, at the latest when the group is destroyed.
class DisposableGroup {
public:
    DisposableGroup() = default;
    DisposableGroup(const DisposableGroup&) = delete;
    DisposableGroup& operator=(const DisposableGroup&) = delete;
    ~DisposableGroup() { Clear(); }

    /// Adding to a disposed group disposes at once.
    void Add(Subscription subscription);
    /// Ends what the group holds; the group can be filled again.
    void Clear();
    /// Ends what the group holds and all that is added later.
    void Dispose();
    bool IsDisposed() const { return _disposed; }

private:
    std::vector<Subscription> _members;
    bool _disposed = false;
};

/// An argument type: the object or group that a callback ends with. Pass it on; never store it (see Callback).
class Owner {
public:
    Owner(DisposableGroup& group) : _group(group) {}
    Owner(Object& object);
    Owner(Object* object) : Owner(*object) {}

    /// Ties the link to this owner.
    Subscription Adopt(const std::shared_ptr<Link>& link) const;

private:
    DisposableGroup& _group;
};

} // namespace Platform
