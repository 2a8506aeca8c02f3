#pragma once

#include "platform/core/Node.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"

namespace Platform {

class DrawList;

/// A component that cameras can see while it is active, on its node's layer.
class Drawable : public Component {
public:
    /// Adds what it looks like now, from the list's view.
    virtual void Submit(DrawList& list) = 0;

protected:
    void OnActivate() override;
    void OnDeactivate() override;
};

} // namespace Platform
