#pragma once

namespace Vorlen::inline Engine::Shaders {

/// Instanced meshes. Faces are flat, so light and fog are worked out per vertex.
extern const char* const MeshVertex;
extern const char* const MeshFragment;

/// The triangles of a draw list, with one fragment stage for each way of colouring them.
extern const char* const ListVertex;
extern const char* const ImageFragment;
extern const char* const SectorFragment;

/// One triangle that covers the target.
extern const char* const BlitVertex;
extern const char* const BlurFragment;
/// Softens the stairs along the edges of shapes, which a picture with one sample a pixel has.
extern const char* const SmoothFragment;

}  // namespace Vorlen::inline Engine::Shaders
