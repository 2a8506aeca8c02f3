/*
 * Renders one view from a draw list. Begin stores what the whole view shares and clears the
 * target, so it has to come before any drawing. Opaque meshes go first and fill the depth buffer,
 * the sky then takes the pixels they left, and decals, blended meshes and the remaining effects
 * follow with blending on. Meshes and effects use separate program families, while the GPU copies
 * of meshes and textures come from caches.
 */
#include "platform/render/gl/ScenePass.h"

#include "platform/render/gl/Shaders.h"

#include <glm/gtc/matrix_inverse.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include <bit>

namespace Platform::Gl {
namespace {

constexpr std::size_t IndicesPerQuad = 6;
constexpr std::size_t SkiesKept = 3;
/// Smaller pictures get the outlines of a view this many pixels high, which would otherwise vanish.
constexpr float LowestOutlinedView = 800;

unsigned VariantOf(const Material& material) {
    unsigned variant = Plain;
    // Rim and gloss depend on the eye and are worked out per pixel, so only materials that have
    // either pay for Banded. Shading other than Toon sets neither bit and stays unlit.
    if (material.shading == Shading::Toon) variant |= material.rim > 0 || material.gloss > 0 ? Banded : Lit;
    if (material.texture) variant |= Textured;
    if (material.blending != Blending::Opaque) variant |= Blended;
    return variant;
}

/// The plane whose distance to a point is the amount of fog there, before clamping.
Vec4 FogPlaneOf(const View& view) {
    const Fog& fog = view.environment.fog;
    if (!fog.enabled) return Vec4(0);
    const Vec3 direction = view.Direction();
    // With fog from 10 to 30, a point 20 ahead of the camera gets (20 - 10) / 20 = 0.5. The lower
    // limit keeps the division finite when start and end coincide.
    return Vec4(direction, -glm::dot(direction, view.pose.position) - fog.start) / std::max(fog.end - fog.start, 0.01f);
}

} // namespace

ScenePass::ScenePass(TextureCache& textures)
    : _textures(textures), _meshPrograms(Shaders::MeshVertex, Shaders::MeshFragment),
      _effectPrograms(Shaders::FlatVertex, Shaders::FlatFragment),
      _quads(sizeof(EffectVertex), {{offsetof(EffectVertex, position), 3},
                                    {offsetof(EffectVertex, uv), 2},
                                    {offsetof(EffectVertex, color), 4}}) {}

void ScenePass::Draw(const DrawList& list, const Surface& surface) {
    Begin(list.GetView(), surface);
    for (const DrawList::MeshItem& item : list.Opaque())
        DrawMesh(item);

    if (_view.background == Background::Sky) DrawSky();

    glEnable(GL_BLEND);
    UploadQuads(list.Quads());
    // One iterator serves both loops: the first stops at the first effect that is not a decal, and
    // the second goes on from there after the blended meshes. Decals must therefore lead the list
    // to be drawn beneath those meshes.
    auto effect = list.Effects().begin();
    for (; effect != list.Effects().end() && effect->style.decal; ++effect)
        DrawEffect(*effect);
    for (const DrawList::MeshItem& item : list.Blended())
        DrawMesh(item);
    for (; effect != list.Effects().end(); ++effect)
        DrawEffect(*effect);
}

void ScenePass::Begin(const View& view, const Surface& surface) {
    _view = view;
    _viewProjection = glm::scale(Mat4(1), {1, surface.YSign(), 1}) * view.ViewProjection();
    _fogPlane = FogPlaneOf(view);
    // A thousandth of the view's height at distance 1, enlarged for low pictures. With a
    // projection factor of 2 and 400 pixels, that is 2 / 2 / 1000 * (800 / 400) = 0.002.
    _outlineUnit = 2 / view.Projection()[1][1] / 1000 * std::max(1.0f, LowestOutlinedView / view.size.y);
    _isMirrored = surface.IsTopDown();
    _variantsGivenView.clear();

    glDisable(GL_BLEND);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    // glClear respects the depth mask, which the sky and the effects leave off, so it must be on
    // again before the clear below.
    glDepthMask(GL_TRUE);
    glPolygonOffset(-1, -4);
    const Color color = view.background == Background::Sky ? view.environment.sky.horizon
                                                           : view.backgroundColor.Scaled(view.backgroundColor.a);
    glClearColor(color.r, color.g, color.b, color.a);
    glClear(GL_DEPTH_BUFFER_BIT | (view.background == Background::Keep ? 0 : GL_COLOR_BUFFER_BIT));
}

Program& ScenePass::UseMeshProgram(unsigned variant) {
    Program& program = _meshPrograms.Use(variant);
    // Uniforms stay with their program, so those of the view are set only at a variant's first use
    // after Begin has emptied the set.
    if (!_variantsGivenView.insert(variant).second) return program;

    const Lighting& lighting = _view.environment.lighting;
    program.Set("viewProjection", _viewProjection);
    program.Set("eye", _view.pose.position);
    program.Set("sunDirection", Normalized(lighting.sunDirection));
    program.Set("sun", lighting.sun);
    program.Set("ambientSky", lighting.ambientSky);
    program.Set("ambientEquator", lighting.ambientEquator);
    program.Set("ambientGround", lighting.ambientGround);
    program.Set("fogColor", _view.environment.fog.color);
    return program;
}

void ScenePass::DrawMesh(const DrawList::MeshItem& item) {
    const Material& material = item.material;
    const float determinant = glm::determinant(glm::mat3(item.bones.empty() ? item.matrix : item.bones.front()));
    // A matrix that flattens space has no inverse, which the normal matrix needs.
    if (determinant == 0) return;

    const auto place = [&](Program& program, Color tint) {
        program.Set("model", item.matrix);
        program.Set("normalMatrix", glm::inverseTranspose(glm::mat3(item.matrix)));
        program.Set("fogPlane", material.fog ? _fogPlane : Vec4(0));
        program.Set("tint", tint);
    };
    const bool hasOutline = material.outline > 0 && material.blending == Blending::Opaque;
    GpuMesh& mesh = _meshes[item.mesh];
    mesh.Prepare(item.bones, hasOutline);

    // A mirroring matrix and a top-down surface each reverse the winding. With neither or both,
    // front faces are clockwise; with just one, they are counter-clockwise.
    glFrontFace(_isMirrored == (determinant < 0) ? GL_CW : GL_CCW);
    glCullFace(GL_BACK);
    // Fading meshes are blended yet still write depth, unlike the other blended ones.
    glDepthMask(material.blending == Blending::Opaque || material.blending == Blending::Fading);
    SetEnabled(GL_CULL_FACE, !material.doubleSided);
    SetEnabled(GL_POLYGON_OFFSET_FILL, material.decal);
    if (material.texture) _textures[material.texture].Bind();
    Program& surface = UseMeshProgram(VariantOf(material));
    place(surface, material.tint);
    surface.Set("glow", material.emissive);
    surface.Set("uvOffset", material.uvOffset);
    surface.Set("rim", _view.environment.lighting.rim.Scaled(material.rim).WithAlpha(material.gloss));
    surface.Set("coverage", material.blending == Blending::Additive ? 0.0f : 1.0f);
    mesh.Draw();
    if (!hasOutline) return;

    // The inside of a slightly larger copy shows around the edges.
    glEnable(GL_CULL_FACE);
    // Culling is forced on here even for double-sided materials, as front faces of the larger copy
    // would cover the mesh itself.
    glCullFace(GL_FRONT);
    Program& outline = UseMeshProgram(Outline);
    place(outline, material.outlineColor);
    outline.Set("outlineWidth", material.outline * _outlineUnit);
    mesh.Draw();
}

void ScenePass::DrawSky() {
    View centered = _view;
    // Without a position the sky stays put however far the camera travels.
    centered.pose.position = Vec3(0);
    centered.lens.orthographicHeight = 0;
    const Mat4 viewProjection = glm::scale(Mat4(1), {1, _isMirrored ? -1 : 1, 1}) * centered.ViewProjection();
    const auto draw = [&](const MeshPtr& layer, unsigned variant) {
        // This bypasses UseMeshProgram because the sky has its own viewProjection. VariantOf never
        // sets AtInfinity, so no mesh shares these programs and picks up that matrix.
        Program& program = _meshPrograms.Use(variant);
        program.Set("viewProjection", viewProjection);
        program.Set("model", Mat4(1));
        program.Set("tint", Color{});
        SetEnabled(GL_BLEND, variant & Blended);
        _meshes[layer].Prepare({}, false);
        _meshes[layer].Draw();
    };

    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glDisable(GL_POLYGON_OFFSET_FILL);
    const SkyMeshes& sky = MeshesOf(_view.environment.sky);
    draw(sky.gradient, AtInfinity);
    draw(sky.scenery, AtInfinity | Blended);
}

const SkyMeshes& ScenePass::MeshesOf(const Sky& sky) {
    const auto found = std::ranges::find(_skies, sky, &SkyMeshes::source);
    if (found != _skies.end()) return *found;
    // Finding a sky does not move it, so the one built earliest goes first. Changing the vector
    // can invalidate references returned before, so use the result before the next call.
    if (_skies.size() == SkiesKept) _skies.erase(_skies.begin());
    return _skies.emplace_back(sky);
}

void ScenePass::UploadQuads(const std::vector<DrawList::Quad>& quads) {
    _quads.SetVertices(quads, GL_STREAM_DRAW);
    if (_quads.IndexCount() >= quads.size() * IndicesPerQuad) return;

    std::vector<std::uint32_t> indices;
    // The pattern is the same for any quads, so the indices only grow, in powers of two: 5 quads
    // get indices for 8, and nothing is uploaded again until there are more than 8.
    for (std::uint32_t corner = 0; corner < std::bit_ceil(quads.size()) * 4; corner += 4)
        indices.insert(indices.end(), {corner, corner + 1, corner + 2, corner, corner + 2, corner + 3});
    _quads.SetIndices(indices, GL_STATIC_DRAW);
}

void ScenePass::DrawEffect(const DrawList::EffectItem& item) {
    const EffectStyle& style = item.style;
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    SetEnabled(GL_POLYGON_OFFSET_FILL, style.decal);
    SetEnabled(GL_DEPTH_TEST, !style.onTop);
    if (style.texture) _textures[style.texture].Bind();

    Program& program = _effectPrograms.Use(style.texture ? Textured : Plain);
    program.Set("viewProjection", _viewProjection);
    program.Set("fogPlane", _fogPlane);
    program.Set("coverage", 1 - style.additive);
    // Six indices a quad: an effect whose first quad is 3 starts at index 18.
    _quads.Draw(item.firstQuad * IndicesPerQuad, item.quadCount * IndicesPerQuad);
}

} // namespace Platform::Gl
