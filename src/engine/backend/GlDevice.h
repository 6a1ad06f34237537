#pragma once

#include "engine/backend/FrameCost.h"
#include "engine/backend/GlObjects.h"
#include "engine/render/Graphics.h"

namespace Vorlen::inline Engine {

struct MeshBatch;

/// Draws with OpenGL ES 3.0, in the context that is current for its whole life. Colours on the device are multiplied by
/// their alpha.
class GlDevice final : public IGraphicsDevice {
public:
    /// Into the window, the screen is the window's own framebuffer, so that no frame is copied; a picture of it is
    /// copied only when one is asked for. Otherwise the screen is a picture that no window shows, of any size.
    explicit GlDevice(bool intoWindow);

    void Clear(const Image& target, Color color) override;
    void DrawView(const Image& target, Color background, const View& view) override;
    void DrawOverlay(const Image& target, const DrawList& list) override;
    void Blit(const Image& source, const Image& target, const Material* blur) override;

    /// Frees the copies of meshes and textures that are gone, and of pictures that have not been drawn for a while.
    FrameCost EndFrame();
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

    GlTexture& CopyOf(const Image& image);
    /// The window's for no target.
    GlFramebuffer& FramebufferOf(const Image& target);
    /// The screen's picture, or the copy of it that is kept for reading.
    const Image& ScreenTexture();
    /// What the screen shows, as a picture.
    const Image& ScreenPicture();
    void BindMesh(const std::shared_ptr<const Mesh>& mesh);
    void DrawMeshes(const std::vector<MeshBatch>& batches, const View& view, bool lit);
    void DrawTriangles(const DrawList& list, const Matrix4& viewProjection);
    void Apply(const DrawStyle& style, const Matrix4& viewProjection);
    /// Binds the target and the source, and puts the program in use for its settings to be given before `Cover`.
    void PrepareCover(const Image& source, const Image& target, GlProgram& program);
    /// Runs the program in use over the whole target.
    void Cover();

    const bool intoWindow;
    GlProgram meshProgram, imageProgram, sectorProgram, blurProgram, smoothProgram;
    GlBuffer instanceBuffer;
    GlName noVertices;
    GlGeometry listGeometry;
    std::optional<GlFramebuffer> window;
    /// A view of the window, or one with smooth edges, is drawn into `rough` first.
    Image screen, white, rough;
    std::unordered_map<const Mesh*, MeshCopy> meshes;
    std::unordered_map<const Texture*, TextureCopy> textures;
    FrameCost cost;
};

}  // namespace Vorlen::inline Engine
