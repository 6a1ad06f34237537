#pragma once

#include "data/SharedData/Config/Links/Links.h"
#include "engine/base/Fields.h"
#include "engine/scene/Component.h"

namespace Vorlen::inline Data {

/// What the screens know of a unit's perk. The battle's perks derive from it.
class Perk : public Component {
public:
    /// Whether the unit can be deployed outside its side's zone.
    virtual bool IgnoreSpawnZone() const { return ignoreSpawnZone; }

    static std::string GetKeyName(const LinkToPerk& link) { return "#" + link.LinkedObjectId() + "_name"; }
    static std::string GetKeyTooltip(const LinkToPerk& link) { return "#" + link.LinkedObjectId() + "_tooltip"; }
    static std::string GetKeyDesc(const LinkToPerk& link) { return "#" + link.LinkedObjectId() + "_desc"; }

    void Describe(Fields& fields) override;

private:
    bool ignoreSpawnZone = false;
};

}  // namespace Vorlen::inline Data
