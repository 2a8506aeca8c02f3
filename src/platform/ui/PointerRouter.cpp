/*
 * Follows each finger from touch to release and sends notices to the handlers on the nodes
 * concerned. Route keeps one Press per touch id: Begin creates it and picks the node to press,
 * Move updates it and may turn it into a drag, and End sends the closing notices before the entry
 * is erased. The nodes are held as Refs, and Tell does nothing for an empty one, so a press can
 * outlive its nodes. Wheel turns leave no state and go straight to the scroll views under the
 * pointer.
 */
#include "platform/ui/PointerRouter.h"

#include "platform/core/Log.h"
#include "platform/input/Input.h"
#include "platform/ui/CanvasWalk.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/UiSystem.h"

#include <utility>

namespace Platform {
namespace {

/// In canvas units; a thumb wobbles less than this in a tap.
constexpr float DragThreshold = 14;

template <class Handler>
std::vector<Component*> HandlersOn(const Node& node) {
    std::vector<Component*> handlers;
    for (const auto& component : node.Components())
        if (component->IsActive() && dynamic_cast<Handler*>(component.get())) handlers.push_back(component.get());
    return handlers;
}

// Activity is checked again before each call, because an earlier handler in the loop may have
// switched the next one off. The type_identity_t keeps `argument` out of deduction, so that
// Argument comes from the handler's signature alone.
template <class Handler, class Argument>
void Tell(const Ref<Node>& node, void (Handler::*notice)(Argument), std::type_identity_t<Argument> argument) {
    if (!node) return;
    for (Component* component : HandlersOn<Handler>(*node))
        if (component->IsActive())
            Guarded(typeid(*component), [&] { (dynamic_cast<Handler&>(*component).*notice)(argument); });
}

/// The nearest node from `start` upward that `matches`. Nothing rises out of a canvas, or past a group that is deaf.
template <class Predicate>
Node* Rise(Node* start, Predicate matches) {
    if (!start || !HearsTouches(*start)) return nullptr;
    // The canvas node itself is still tried; the walk ends after it.
    for (Node* node = start; node; node = node->Get<Canvas>() ? nullptr : node->Parent())
        if (matches(*node)) return node;
    return nullptr;
}

Node* PressTarget(Node* hit) {
    return Rise(hit, [](const Node& node) { return !HandlersOn<PointerHandler>(node).empty(); });
}

// All drag handlers on the node must agree, since Tell later sends the drag to each active one.
// The test for empty is needed because all_of is true for an empty list, which would make a node
// without handlers a target.
bool TakesDrag(const Node& node, const PointerEvent& event) {
    const std::vector<Component*> handlers = HandlersOn<DragHandler>(node);
    const auto accepts = [&event](Component* one) { return dynamic_cast<DragHandler&>(*one).AcceptsDrag(event); };
    return !handlers.empty() && std::ranges::all_of(handlers, accepts);
}

/// Offers something to the scroll views around a node, from the inside out, until one takes it.
template <class Offer>
bool OfferToScrollViews(Node* hit, Offer offer) {
    return Rise(hit, [&offer](const Node& node) {
        ScrollView* view = node.Get<ScrollView>();
        return view && view->IsActive() && offer(*view);
    });
}

} // namespace

void PointerRouter::Route(const InputEvent& event) {
    if (const auto* wheel = std::get_if<WheelEvent>(&event)) {
        OfferToScrollViews(Use<UiSystem>().Hit(Use<Input>().Pointer()),
                           [wheel](ScrollView& view) { return view.TurnWheel(wheel->notches); });
    }

    const auto* touch = std::get_if<TouchEvent>(&event);
    if (!touch) return;
    if (touch->phase == TouchPhase::Began) return Begin(*touch);

    // A finger that went down where nothing was hit has no entry, so its later events end here.
    const auto found = _presses.find(touch->id);
    if (found == _presses.end()) return;
    Press& press = found->second;
    // The last event of a touch may carry a movement too. It is worked in before End, or the final
    // stretch of a drag would be lost.
    if (touch->position != press.event.position) Move(press, touch->position);
    if (touch->phase == TouchPhase::Moved) return;
    End(press, touch->phase == TouchPhase::Cancelled);
    _presses.erase(found);
}

void PointerRouter::Begin(const TouchEvent& touch) {
    Node* hit = Use<UiSystem>().Hit(touch.position);
    if (!hit) return;
    Press& press = _presses[touch.id];
    // `landedOn` is kept even when no node gets pressed, because TryToDrag starts its search
    // there.
    press = {.event = {touch.id, touch.position, touch.position, Vec2(0), hit}, .landedOn = hit};
    // A touch that stops a fast view presses nothing and so cannot click, but its entry stays, and
    // the same finger can go on to drag.
    if (OfferToScrollViews(hit, std::mem_fn(&ScrollView::Catch))) return;

    if (Node* target = PressTarget(hit); target && !IsHeldByAnother(*target, press)) press.pressed = target;
    Tell(press.pressed, &PointerHandler::OnPointerDown, press.event);
}

void PointerRouter::Move(Press& press, Vec2 position) {
    // The exchange stores the new position and returns the old one, so delta covers this step
    // alone: from (10, 0) to (14, 3) it is (4, 3).
    press.event.delta = position - std::exchange(press.event.position, position);
    press.event.hit = Use<UiSystem>().Hit(position);
    // The move that begins a drag is also sent as its first OnDrag, with the delta of that step
    // and not of the whole way from the press point.
    if (!press.dragged) TryToDrag(press);
    Tell(press.dragged, &DragHandler::OnDrag, press.event);

    // A node that is itself dragged counts as inside wherever the finger goes. Otherwise the
    // finger must be over something that rises to the pressed node.
    const bool inside = press.pressed == press.dragged || PressTarget(press.event.hit.Get()) == press.pressed.Get();
    if (std::exchange(press.inside, inside) != inside) Tell(press.pressed, &PointerHandler::OnPointerCrossed, inside);
}

void PointerRouter::End(Press& press, bool cancelled) {
    // Something may have come to cover the node, or switched it off, since the finger last moved.
    press.event.hit = Use<UiSystem>().Hit(press.event.position);
    // Settled before any notice goes out, since OnPointerUp may change what lies under the finger.
    // A cancelled touch still sends OnPointerUp and OnEndDrag, so that handlers can close what
    // they opened.
    const bool clicked = !cancelled && !press.dragged && PressTarget(press.event.hit.Get()) == press.pressed.Get();

    Tell(press.pressed, &PointerHandler::OnPointerUp, press.event);
    if (clicked) Tell(press.pressed, &PointerHandler::OnPointerClick, press.event);
    Tell(press.dragged, &DragHandler::OnEndDrag, press.event);
}

void PointerRouter::TryToDrag(Press& press) {
    const PointerEvent& event = press.event;
    // Positions are in screen units, so the threshold is scaled: at a fitting scale of 2 the
    // finger must get 28 away from where it went down.
    if (glm::distance(event.position, event.pressPosition) < DragThreshold * Canvas::FittingScale()) return;
    Node* target = Rise(press.landedOn.Get(), [&event](const Node& node) { return TakesDrag(node, event); });
    if (!target || IsHeldByAnother(*target, press)) return;

    press.dragged = target;
    // A press gives way to a drag by another node. A button in a scroll view gets OnPointerUp but
    // no click, as `pressed` is empty from here on.
    if (press.pressed != press.dragged) Tell(std::exchange(press.pressed, {}), &PointerHandler::OnPointerUp, event);
    Tell(press.dragged, &DragHandler::OnBeginDrag, event);
}

// The press is told apart by address, because its own entry is already in the map when this is
// asked.
bool PointerRouter::IsHeldByAnother(const Node& node, const Press& press) const {
    return std::ranges::any_of(_presses, [&](const auto& entry) {
        const Press& other = entry.second;
        return &other != &press && (other.pressed.Get() == &node || other.dragged.Get() == &node);
    });
}

} // namespace Platform
