#pragma once

#include "platform/input/InputEvent.h"
#include "platform/ui/Pointer.h"

#include <map>

namespace Platform {

/// Turns touches into the notices of Pointer.h. A node answers to one finger at a time.
class PointerRouter {
public:
    void Route(const InputEvent& event);

private:
    struct Press {
        PointerEvent event;
        Ref<Node> landedOn;
        Ref<Node> pressed;
        Ref<Node> dragged;
        bool inside = true;
    };

    void Begin(const TouchEvent& touch);
    void Move(Press& press, Vec2 position);
    void End(Press& press, bool cancelled);
    void TryToDrag(Press& press);
    bool IsHeldByAnother(const Node& node, const Press& press) const;

    std::map<int, Press> _presses;
};

} // namespace Platform
