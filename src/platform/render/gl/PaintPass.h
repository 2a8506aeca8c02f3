/*
 * Declares the pass that draws a painter's batches with one program family and one geometry,
 * refilled on each Draw.
 */
#pragma once

#include "platform/render/Painter.h"
#include "platform/render/gl/GpuTexture.h"
#include "platform/render/gl/ProgramFamily.h"

namespace Platform::Gl {

/// Draws what a painter has recorded.
class PaintPass {
public:
    explicit PaintPass(TextureCache& textures);

    void Draw(const Painter& painter, const Surface& surface);

private:
    Program& UseBrush(const Brush& brush);

    // Held by reference, so the cache must outlive the pass.
    TextureCache& _textures;
    ProgramFamily _programs;
    Geometry _geometry;
};

} // namespace Platform::Gl
