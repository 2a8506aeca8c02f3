// The interface is a tree of nodes under a Canvas, drawn parents first and later siblings on top. Lengths are canvas
// units with y up, unless a name says screen, which means pixels from the bottom left corner. A UiRect places a node
// in its parent, a Graphic draws in that place, and handlers (Pointer.h) hear the touches that land on it. Widgets hold
// behaviour only and are given their looks by whoever builds them. Everything here runs on real time. The nodes own
// the widgets; this system owns the fonts, routes touches and keeps layouts up to date.
#pragma once

#include "platform/core/System.h"
#include "platform/math/Math.h"

#include <filesystem>
#include <memory>
#include <typeinfo>
#include <unordered_map>

namespace Platform {

class Canvas;
class Component;
class Fonts;
class LayoutRule;
class Node;
class PointerRouter;

/// What a class of component is to the walks over the interface.
struct UiRoles {
    bool groups = false;         ///< A UiGroup.
    bool isCanvas = false;       ///< A Canvas, where another interface begins.
    bool clips = false;          ///< A UiClip, or a kind of one.
    bool draws = false;          ///< A Graphic.
    bool handlesPointer = false; ///< Also a PointerHandler.
    bool handlesDrag = false;    ///< Also a DragHandler.
};

/// Add it after Screen and Input, and after the Renderer if there is one.
class UiSystem : public System {
public:
    explicit UiSystem(const std::filesystem::path& fontFolder);
    ~UiSystem() override;

    /// Every node that a touch at that point could land on, in all canvases, the topmost first.
    std::vector<Node*> HitAll(Vec2 screenPoint) const;
    /// The topmost of them, or null.
    Node* Hit(Vec2 screenPoint) const;

    /// The active ones, in drawing order.
    std::vector<Canvas*> Canvases() const;
    Fonts& GetFonts() { return *_fonts; }

    /// Found by casting once for each class and then looked up: a cast searches the class hierarchy, which costs far
    /// more, and the walks ask about every component of every node several times a frame.
    const UiRoles& RolesOf(const Component& component) const;

    void OnPrepareDraw() override;

private:
    friend class Canvas;
    friend class LayoutRule;

    std::unique_ptr<Fonts> _fonts;
    std::unique_ptr<PointerRouter> _router;
    std::vector<Canvas*> _canvases;
    std::vector<LayoutRule*> _layoutRules;
    std::uint64_t _sortedRevision = 0;
    /// By the address of each class's type_info, which stays where it is while the program runs.
    mutable std::unordered_map<const std::type_info*, UiRoles> _roles;
};

} // namespace Platform
