// What a player could see and touch right now, for tests and tools. A node is visible when it is active in a canvas,
// is not faded out, and lies at least partly on the screen and inside its clips; it may still be covered.
#pragma once

#include "platform/math/Rect.h"

#include <optional>
#include <string>
#include <vector>

namespace Platform {

class Node;

struct VisibleNode {
    Node* node = nullptr;
    /// The part of its rectangle that shows, in screen pixels.
    Rect bounds;
};

struct VisibleText {
    Node* node = nullptr;
    std::string text;
    /// Around the lines themselves, in screen pixels.
    Rect bounds;
    /// After shrinking, in canvas units.
    float fontSize = 0;
    /// It leaves its rectangle, or leaves the screen without being inside a clip.
    bool overflows = false;
};

/// In drawing order.
std::vector<VisibleNode> VisibleNodes();
/// In drawing order, without the empty ones.
std::vector<VisibleText> VisibleTexts();
/// The interactable controls that a tap would reach.
std::vector<VisibleNode> ReachableControls();

/// The visible node of that name, or whose path ends so ("Popup/Ok"). One that a tap would reach goes before one that
/// is covered, and then the topmost.
std::optional<VisibleNode> FindVisible(std::string_view name);
/// Whether a tap on the middle of its bounds would land on it, on something inside it, or on the control it is in.
bool IsReachable(const VisibleNode& visible);

} // namespace Platform
