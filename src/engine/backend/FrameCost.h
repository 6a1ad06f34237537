#pragma once

namespace Vorlen::inline Engine {

/// The work that one frame gave the graphics device.
struct FrameCost {
    int drawCalls = 0;
    int triangles = 0;
    /// The device's copies of textures at the frame's end.
    size_t textureBytes = 0;
};

}  // namespace Vorlen::inline Engine
