#pragma once

namespace Platform {

class Painter;

/// Something flat that is drawn in its turn among the cameras, such as a canvas. It shows from
/// `Use<Renderer>().Add(overlay)` until `Remove`, which must come before it is destroyed.
class Overlay {
public:
    /// Cameras and overlays are drawn from the lowest depth to the highest; at one depth, cameras come first.
    virtual float Depth() const = 0;
    /// Called only for frames that are really drawn.
    virtual void Paint(Painter& painter) = 0;

protected:
    ~Overlay() = default;
};

} // namespace Platform
