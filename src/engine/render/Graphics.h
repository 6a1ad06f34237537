#pragma once

#include "engine/base/Event.h"
#include "engine/render/View.h"

namespace Vorlen::inline Engine {

class Camera;
class Renderer;
class Sun;

/// What draws. A missing target or source is the screen.
class IGraphicsDevice {
public:
    using Image = std::shared_ptr<const Texture>;

    virtual ~IGraphicsDevice() = default;

    virtual void Clear(const Image& target, Color color) = 0;
    /// Replaces the target's picture.
    virtual void DrawView(const Image& target, Color background, const View& view) = 0;
    virtual void DrawOverlay(const Image& target, const DrawList& list) = 0;
    virtual void Blit(const Image& source, const Image& target, const Material* blur) = 0;
};

/// Turns the world into a picture at the end of each frame: the cameras in order of depth, then the overlay. The
/// cameras' hooks are raised in every frame, drawn or not.
class Graphics final : public Object {
public:
    /// `OnRequest` draws only for `Render`, and for a hook that copies its camera's picture.
    enum class Frames { All, OnRequest };

    static Graphics& Current();
    Graphics();

    /// Without a device nothing is drawn. Take it back, with null, before it dies.
    void SetDevice(IGraphicsDevice* newDevice, Frames which = Frames::All);

    /// Draws the world as it stands.
    void Render() { RunCameras(true); }

    /// Stretches a picture, or with null the screen's, over a target; through a `Blur` material when one is given.
    void Blit(const std::shared_ptr<const Texture>& source, const std::shared_ptr<const Texture>& target,
              const Material* blur = nullptr);

    /// Asks for the triangles, in pixels, that lie over a camera's picture; last, with null, for those over all.
    Event<const Camera*, DrawList*> OnOverlay;

private:
    friend class Camera;
    friend class Renderer;
    friend class Sun;

    void RunCameras(bool draw);
    void DrawCamera(const Camera& camera);
    void DrawOverlay(const Camera* camera);

    IGraphicsDevice* device = nullptr;
    Frames frames = Frames::All;
    std::vector<Camera*> cameras;
    std::vector<Renderer*> renderers;
    std::vector<Sun*> suns;
    const Camera* undrawn = nullptr;  ///< The camera whose hook is running in a frame that is not drawn.
    View view;
    DrawList overlay;
};

}  // namespace Vorlen::inline Engine
