#pragma once

#include "data/SharedData/Config/LinkGroup.h"
#include "data/SharedData/Config/Links/Links.h"
#include "engine/base/Fields.h"

namespace Vorlen::inline Data {

/// A set of units, such as those that a unit attacks.
class UnitGroup : public LinkGroup<LinkToUnit> {
public:
    using LinkGroup::LinkGroup;

    LinkToUnit GetUnit(int32_t index) const { return LinkAt(index); }
    const std::vector<LinkToUnit>& GetAllUnits() const { return Links(); }

    void Describe(Fields& fields) { DescribeAs(fields, "units"); }
};

}  // namespace Vorlen::inline Data
