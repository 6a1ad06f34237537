#pragma once

#include <memory>

#include "data/SharedData/Config/Links/Links.h"

namespace Vorlen::inline Data {
struct GameSettings;
struct Unit;
class UnitGroup;
struct UnitLevels;
}  // namespace Vorlen::inline Data

namespace Vorlen::inline Core {

class IBundlesManager;

/// The records that are asked for again and again. Each is null when the content lacks it.
class IConfigManager {
public:
    virtual ~IConfigManager() = default;

    /// Once, before anything else.
    virtual void Init(IBundlesManager& bundlesManager) = 0;

    virtual const std::shared_ptr<const Data::GameSettings>& GameSettings() = 0;
    virtual const std::shared_ptr<const Unit>& GetUnit(const LinkToUnit& linkToUnit) = 0;
    virtual const std::shared_ptr<const UnitGroup>& GetUnitGroup(const LinkToUnitGroup& linkToUnitGroup) = 0;
    /// The level table of the unit's tier in its family, or the fallback table for a unit without a family.
    virtual std::shared_ptr<const UnitLevels> GetUnitLevels(const LinkToUnit& linkToUnit) = 0;
};

}  // namespace Vorlen::inline Core
