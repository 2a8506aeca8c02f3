// Drawing. Meshes, textures and materials are plain data that anyone may make and share; components (Drawable, Camera,
// SunLight, the virtual cameras) put them in the scene; the Renderer turns what is active into passes, and the Gpu
// turns those into pixels. Nothing touches OpenGL until a picture is wanted, so a game that is never drawn needs no
// context. Colours are used as they appear on screen, with no gamma. Screen places are pixels from the bottom left.
#pragma once

#include "platform/render/DebugLines.h"
#include "platform/render/Gpu.h"
#include "platform/render/Overlay.h"
#include "platform/render/Screen.h"

namespace Platform {

class Camera;
class CameraDirector;
class Drawable;
class SunLight;
class VirtualCamera;

/// Needs the Screen, which it keeps at the size of its window. Add it before the systems that lay things out.
class Renderer : public System {
public:
    struct Statistics {
        int meshes = 0;
        /// Outlined meshes count twice.
        int triangles = 0;
        int effectQuads = 0;
        int paintBatches = 0;
    };

    /// Without a display, an offscreen one is opened when something is first drawn.
    explicit Renderer(std::unique_ptr<Display> display = nullptr);

    /// For every camera that has none of its own. Each scene sets it.
    Environment environment;
    DebugLines debugLines;

    /// `environment`, with the sun of the active SunLight if there is one.
    Environment SceneEnvironment() const;

    void Add(Overlay& overlay) { _overlays.push_back(&overlay); }
    void Remove(Overlay& overlay) { std::erase(_overlays, &overlay); }

    /// The screen as things stand now.
    Bitmap Screenshot();
    Gpu& GetGpu();

    /// Of the frame drawn last.
    const Statistics& LastFrame() const { return _statistics; }
    const std::vector<CameraDirector*>& Directors() const { return _directors; }

    void OnBeginFrame() override;
    void OnPrepareDraw() override;
    void OnDraw() override;

private:
    friend class Camera;
    friend class CameraDirector;
    friend class Drawable;
    friend class SunLight;
    friend class VirtualCamera;

    // Components work without a renderer, unseen.
    template <class T>
    static void Enlist(std::vector<T*> Renderer::*list, T& component) {
        if (auto* renderer = TryUse<Renderer>()) (renderer->*list).push_back(&component);
    }
    template <class T>
    static void Discharge(std::vector<T*> Renderer::*list, T& component) {
        if (auto* renderer = TryUse<Renderer>()) std::erase(renderer->*list, &component);
    }

    void FollowWindowSize();
    void DirectCameras();
    /// Also brings the render textures that they show up to date.
    std::vector<Pass> ScreenPasses(Gpu::Purpose purpose);
    DrawList LookThrough(const Camera& camera);
    void DrawTargetsShownIn(std::span<const Pass> passes, Gpu::Purpose purpose);

    std::unique_ptr<Gpu> _gpu;
    Statistics _statistics;
    // What is active, oldest first.
    std::vector<Camera*> _cameras;
    std::vector<CameraDirector*> _directors;
    std::vector<Drawable*> _drawables;
    std::vector<Overlay*> _overlays;
    std::vector<SunLight*> _suns;
    std::vector<VirtualCamera*> _virtualCameras;
};

} // namespace Platform
