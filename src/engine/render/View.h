#pragma once

#include <unordered_map>

#include "engine/render/Atmosphere.h"
#include "engine/render/DrawList.h"
#include "engine/render/Mesh.h"

namespace Vorlen::inline Engine {

/// The values of a material that differ between the instances of one draw call.
struct Surface {
    Color color;
    Color teamAndHeat;
    bool lit = true;

    static Surface Of(const Material& material);
};

struct MeshInstance {
    glm::mat4x3 model;
    Color color;
    Color teamAndHeat;
};

struct MeshBatch {
    std::shared_ptr<const Mesh> mesh;
    std::vector<MeshInstance> instances;
};

/// All that one camera sees in one frame. It is drawn in the order solids, shadows, markers, effects. A view can serve
/// one camera after another, frame after frame: emptied, its lists keep the room that they have grown to.
class View {
public:
    View() = default;
    /// `cameraToWorld` places the eye, which looks along its z.
    View(const Matrix4& cameraToWorld, const Matrix4& projection) { Aim(cameraToWorld, projection); }

    /// Aims the view anew, in the default light and with no fog. It must be empty.
    void Aim(const Matrix4& cameraToWorld, const Matrix4& projection);
    /// Empties the view, so that it holds no mesh or picture while it waits.
    void Clear();

    bool Sees(Vector3 center, float radius) const;

    /// These leave out what is out of sight.
    void AddMesh(const std::shared_ptr<const Mesh>& mesh, const Matrix4& model, const Surface& surface);
    void AddShadow(Vector3 center, Vector3 halfWidth, Vector3 halfDepth, Color color);

    DrawList& Effects(bool additive) { return additive ? glows : smoke; }

    Matrix4 viewProjection{1};
    Vector3 eye, right, up;
    Lighting lighting;
    Fog fog;

    std::vector<MeshBatch> solids, markers;
    DrawList shadows;
    DrawList smoke, glows;  ///< Apart, so that any number of effects takes two draw calls.

private:
    std::array<Vector4, 6> planes;
    std::unordered_map<const Mesh*, size_t> solidIndices, markerIndices;
};

}  // namespace Vorlen::inline Engine
