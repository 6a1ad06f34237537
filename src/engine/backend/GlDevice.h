#pragma once

#include "engine/backend/FrameCost.h"
#include "engine/backend/GlObjects.h"
#include "engine/render/Graphics.h"

namespace Vorlen::inline Engine {

struct MeshBatch;

/// Draws with OpenGL ES 3.0, in the context that is current for its whole life. The screen's picture is a texture of
/// its own, so it is the same with and without a display. Colours on the device are multiplied by their alpha.
class GlDevice final : public IGraphicsDevice {
public:
    GlDevice();

    void Clear(const Image& target, Color color) override;
    void DrawView(const Image& target, Color background, const View& view) override;
    void DrawOverlay(const Image& target, const DrawList& list) override;
    void Blit(const Image& source, const Image& target, const Material* blur) override;

    /// Copies the screen's picture to the window, and frees the copies of meshes and textures that are gone, and of
    /// pictures that have not been drawn for a while.
    FrameCost EndFrame(glm::ivec2 windowSize);
    void WaitUntilDrawn();
    Texture ReadScreen();

private:
    struct MeshCopy {
        std::weak_ptr<const Mesh> original;
        GlGeometry geometry;
        std::optional<uint32_t> version;
    };
    struct TextureCopy {
        explicit TextureCopy(const Image& image) : original(image), texture(*image), target(image->IsTarget()) {}

        std::weak_ptr<const Texture> original;
        GlTexture texture;
        /// Only a picture can be made again; a target holds what was drawn into it.
        bool target;
        /// In real seconds.
        double lastUsed = 0;
    };

    const Image& OrScreen(const Image& image);
    GlTexture& CopyOf(const Image& image);
    GlFramebuffer& FramebufferOf(const Image& target) { return CopyOf(OrScreen(target)).Framebuffer(); }
    void BindMesh(const std::shared_ptr<const Mesh>& mesh);
    void DrawMeshes(const std::vector<MeshBatch>& batches, const View& view, bool lit);
    void DrawTriangles(const DrawList& list, const Matrix4& viewProjection);
    void Apply(const DrawStyle& style, const Matrix4& viewProjection);
    /// Binds the target and the source, and puts the program in use for its settings to be given before `Cover`.
    void PrepareCover(const Image& source, const Image& target, GlProgram& program);
    /// Runs the program in use over the whole target.
    void Cover();

    GlProgram meshProgram, imageProgram, sectorProgram, blurProgram, smoothProgram;
    GlBuffer instanceBuffer;
    GlName noVertices;
    GlGeometry listGeometry;
    /// With smooth edges, a view is drawn here first.
    Image screen, white, rough;
    std::unordered_map<const Mesh*, MeshCopy> meshes;
    std::unordered_map<const Texture*, TextureCopy> textures;
    FrameCost cost;
};

}  // namespace Vorlen::inline Engine
