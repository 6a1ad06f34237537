#pragma once

#include <algorithm>
#include <optional>

#include "data/SharedData/Battle/BattleEnums.h"
#include "engine/render/Atmosphere.h"
#include "engine/scene/Template.h"
#include "pack/picture/Picture.h"

namespace Vorlen::Pack {

/// A picture of a template's meshes and shadows. The processor draws it, so packing needs no graphics device and gives
/// the same bytes every time. A template that has a camera or a sun is seen through it or lit by it; any other is
/// turned and framed as this record says.
struct Portrait {
    std::shared_ptr<const Template> of;
    float yaw = 205;  ///< Of the line of sight; 180 looks the model in the face.
    float pitch = 20;
    float zoom = 0.9f;    ///< At 1 the model just fits.
    Vector2 focus{0.5f};  ///< The point of the model's outline box that lands in the middle.
    Color outline{0, 0, 0, 0};
    Lighting lighting;
    /// Whose colours it wears; by default those that the template has.
    std::optional<Factions> side;

    void Describe(Fields& fields);
    Picture Draw(glm::ivec2 size) const;
};

}  // namespace Vorlen::Pack
