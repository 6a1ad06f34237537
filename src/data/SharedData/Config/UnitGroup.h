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

    /// The bit that stands for this group where a unit remembers the groups that it is in, or -1 for none. The
    /// configuration manager gives it; it is no part of the content.
    int memberBit = -1;
};

/// The bit of a group by its id: groups are numbered in the order in which the process first asks for them, so that the
/// same id has the same bit wherever it is loaded. There are bits for the first 64; the rest get -1. Safe from any
/// thread.
int UnitGroupBit(std::string_view id);

}  // namespace Vorlen::inline Data
