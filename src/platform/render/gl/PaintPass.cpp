/*
 * Turns a painter's recorded triangles into GL draw calls. Draw uploads all vertices and indices
 * once, then goes through the batches in recorded order, giving each its scissor rectangle and the
 * program that its brush asks for. UseBrush returns that program already in use, so only the
 * projection is left to set.
 */
#include "platform/render/gl/PaintPass.h"

#include "platform/render/gl/Shaders.h"

#include <glm/gtc/matrix_transform.hpp>

namespace Platform::Gl {
namespace {

void ClipTo(const Rect& area, const Surface& surface) {
    // Corners are rounded rather than the size, so areas that share an edge neither overlap nor
    // leave a gap.
    const glm::ivec2 low = glm::round(area.min);
    const glm::ivec2 high = glm::round(area.max);
    // GL counts scissor rows from the bottom. On a top-down surface 100 high, an area from 10 to
    // 30 starts at row 100 - 30 = 70.
    glScissor(low.x, surface.IsTopDown() ? surface.size.y - high.y : low.y, high.x - low.x, high.y - low.y);
}

} // namespace

PaintPass::PaintPass(TextureCache& textures)
    : _textures(textures), _programs(Shaders::FlatVertex, Shaders::FlatFragment),
      _geometry(
          sizeof(PaintVertex),
          {{offsetof(PaintVertex, position), 2}, {offsetof(PaintVertex, uv), 2}, {offsetof(PaintVertex, color), 4}}) {}

void PaintPass::Draw(const Painter& painter, const Surface& surface) {
    _geometry.SetVertices(painter.Vertices(), GL_STREAM_DRAW);
    _geometry.SetIndices(painter.Indices(), GL_STREAM_DRAW);
    const Mat4 projection =
        glm::scale(Mat4(1), {1, surface.YSign(), 1}) * glm::ortho(0.0f, painter.Size().x, 0.0f, painter.Size().y);

    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glEnable(GL_SCISSOR_TEST);
    for (const Painter::Batch& batch : painter.Batches()) {
        ClipTo(batch.clip, surface);
        UseBrush(batch.brush).Set("viewProjection", projection);
        _geometry.Draw(batch.firstIndex, batch.indexCount);
    }
    // glClear obeys the scissor too, so leaving it on would confine the next clear to the last
    // batch's area.
    glDisable(GL_SCISSOR_TEST);
}

Program& PaintPass::UseBrush(const Brush& brush) {
    if (brush.texture) _textures[brush.texture].Bind();
    const float coverage = brush.additive ? 0 : 1;
    // A field is read from the texture, so a brush without a texture is drawn plain even if it has
    // a field.
    if (!brush.texture || !brush.field) {
        Program& program = _programs.Use(brush.texture ? Textured : Plain);
        program.Set("coverage", coverage);
        return program;
    }

    const DistanceField& field = *brush.field;
    // A weight of 0.1 and an outline of 0.2 put the inner edge at 0.4 and the outer at 0.2: lower
    // values lie further out.
    const float edge = 0.5f - field.weight;
    Program& program = _programs.Use(Textured | Field);
    program.Set("field", Vec4(edge, edge - field.outline, field.softness, coverage));
    program.Set("outlineColor", field.outlineColor.Scaled(field.outlineColor.a));
    return program;
}

} // namespace Platform::Gl
