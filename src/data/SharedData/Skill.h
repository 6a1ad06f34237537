#pragma once

#include "data/SharedData/Config/Links/Links.h"
#include "engine/base/Fields.h"
#include "engine/scene/Component.h"

namespace Vorlen::inline Data {

/// What the screens know of a unit's skill. The battle's skills derive from it.
class Skill : public Component {
public:
    bool lockOnTarget = false;
    float rangeIndicatorRadius = 10;
    int32_t skillDurationTicks = 10;
    int32_t skillCooldownTicks = 10;
    bool isAirborne = false;

    static std::string GetKeyName(const LinkToSkill& link) { return "#" + link.LinkedObjectId() + "_name"; }
    static std::string GetKeyTooltip(const LinkToSkill& link) { return "#" + link.LinkedObjectId() + "_tooltip"; }
    static std::string GetKeyDesc(const LinkToSkill& link) { return "#" + link.LinkedObjectId() + "_desc"; }

    void Describe(Fields& fields) override;
};

}  // namespace Vorlen::inline Data
