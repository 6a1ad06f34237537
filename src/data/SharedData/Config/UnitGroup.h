#pragma once

#include <unordered_map>

#include "data/SharedData/Config/LinkGroup.h"
#include "data/SharedData/Config/Links/Links.h"
#include "engine/base/Fields.h"

namespace Vorlen::inline Data {

/// A set of units, such as those that a unit attacks. The battle asks often, so it remembers its answers.
class UnitGroup : public LinkGroup<LinkToUnit> {
public:
    using LinkGroup::LinkGroup;

    bool IsValidForGroup(const LinkToUnit& unit) const;
    LinkToUnit GetUnit(int32_t index) const { return LinkAt(index); }
    const std::vector<LinkToUnit>& GetAllUnits() const { return Links(); }

    void Describe(Fields& fields) { DescribeAs(fields, "units"); }

private:
    mutable std::unordered_map<std::string, bool> cache;
};

}  // namespace Vorlen::inline Data
