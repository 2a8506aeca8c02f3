#pragma once

#include "foundation/GameEventManager.h"

namespace Testing {

/// Counts the raises of one bus event while it exists.
class EventCounter : public Platform::Object {
public:
    explicit EventCounter(Tessaro::GameEvent event) {
        Tessaro::GameEventManager::StartListening(event, this, &EventCounter::Hear);
    }

    int Count() const { return _count; }

private:
    void Hear() { ++_count; }

    int _count = 0;
};

} // namespace Testing
