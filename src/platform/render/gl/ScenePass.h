#pragma once

#include "platform/render/DrawList.h"
#include "platform/render/SkyMeshes.h"
#include "platform/render/gl/GpuMesh.h"
#include "platform/render/gl/GpuTexture.h"
#include "platform/render/gl/ProgramFamily.h"

#include <set>

namespace Platform::Gl {

/// Draws what a camera sees: opaque meshes with their outlines, the sky in what is left, then whatever is blended.
class ScenePass {
public:
    explicit ScenePass(TextureCache& textures);

    void Draw(const DrawList& list, const Surface& surface);
    void DropOrphans() { _meshes.DropOrphans(); }

private:
    void Begin(const View& view, const Surface& surface);
    Program& UseMeshProgram(unsigned variant);
    void DrawMesh(const DrawList::MeshItem& item);
    void DrawSky();
    const SkyMeshes& MeshesOf(const Sky& sky);
    void UploadQuads(const std::vector<DrawList::Quad>& quads);
    void DrawEffect(const DrawList::EffectItem& item);

    TextureCache& _textures;
    ResourceCache<Mesh, GpuMesh> _meshes;
    ProgramFamily _meshPrograms;
    ProgramFamily _effectPrograms;
    Geometry _quads;
    /// The skies drawn last, oldest first.
    std::vector<SkyMeshes> _skies;

    // Of the view being drawn.
    View _view;
    Mat4 _viewProjection{1};
    Vec4 _fogPlane{0};
    float _outlineUnit = 0;
    bool _isMirrored = false;
    std::set<unsigned> _variantsGivenView;
};

} // namespace Platform::Gl
