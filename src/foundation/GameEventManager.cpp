/*
 * Keeps one listener list per event and replaces the whole list, never its contents, whenever a
 * change takes effect. Adding and removing build a new vector and swap the shared pointer, while a
 * dispatch holds its own pointer to the list it began with, so callbacks may change the
 * registrations. Listeners whose object is gone are dropped when a list is rebuilt and skipped at
 * dispatch until then.
 */
#include "foundation/GameEventManager.h"

#include <algorithm>
#include <map>

namespace Tessaro {

namespace {

struct Listener {
    Platform::Ref<Platform::Object> target;
    GameEventManager::MethodKey method;
    std::function<void(const Payload&)> call;

    bool IsLive() const { return target && !target->Lifetime().IsDisposed(); }
};

/// A list is never changed, only replaced, so a dispatch keeps the one that it began with.
using Snapshot = std::shared_ptr<const std::vector<Listener>>;

std::map<GameEvent, Snapshot> eventDictionary;

template <class Unwanted>
std::vector<Listener> LiveListenersExcept(const Snapshot& listeners, Unwanted unwanted) {
    std::vector<Listener> kept;
    if (!listeners) return kept;
    for (const Listener& listener : *listeners)
        if (listener.IsLive() && !unwanted(listener)) kept.push_back(listener);
    return kept;
}

template <class Unwanted>
void RemoveFrom(Snapshot& listeners, Unwanted unwanted) {
    // Without a match the list stays as it is, dead listeners included, which spares a copy.
    if (std::ranges::none_of(*listeners, unwanted)) return;
    listeners = std::make_shared<std::vector<Listener>>(LiveListenersExcept(listeners, unwanted));
}

} // namespace

void GameEventManager::Add(GameEvent event, Platform::Object& target, MethodKey key,
                           std::function<void(const Payload&)> call) {
    Snapshot& listeners = eventDictionary[event];
    // The predicate rejects nothing, so only dead listeners fall out; an event's first
    // registration starts from a null list and gets an empty vector.
    std::vector<Listener> extended = LiveListenersExcept(listeners, [](const Listener&) { return false; });
    extended.push_back({target, key, std::move(call)});
    listeners = std::make_shared<std::vector<Listener>>(std::move(extended));
}

void GameEventManager::Remove(GameEvent event, const Platform::Object& target, MethodKey key) {
    const auto entry = eventDictionary.find(event);
    if (entry == eventDictionary.end()) return;
    RemoveFrom(entry->second, [&](const Listener& each) { return each.target.Get() == &target && each.method == key; });
}

void GameEventManager::StopListening(const Platform::Object* target) {
    for (auto& [event, listeners] : eventDictionary)
        RemoveFrom(listeners, [&](const Listener& each) { return each.target.Get() == target; });
}

void GameEventManager::TriggerEvent(GameEvent event, const Payload& payload) {
    const auto entry = eventDictionary.find(event);
    if (entry == eventDictionary.end()) return;
    // This must be a copy of the pointer: a callback that adds or removes replaces the entry,
    // which could otherwise free the vector under the loop.
    const Snapshot listeners = entry->second;
    for (const Listener& listener : *listeners)
        if (listener.IsLive()) listener.call(payload);
}

} // namespace Tessaro
