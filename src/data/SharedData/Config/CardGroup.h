/*
 * Turns LinkGroup into a list of card links, described under the name "cards".
 */
#pragma once

#include "data/SharedData/Config/LinkGroup.h"
#include "data/SharedData/Config/Links/Links.h"
#include "engine/base/Fields.h"

namespace Vorlen::inline Data {

class CardGroup : public LinkGroup<LinkToCard> {
public:
    using LinkGroup::LinkGroup;

    // The index goes to LinkAt unchanged, so LinkAt decides what an index out of range gives.
    LinkToCard GetCard(int32_t index) const { return LinkAt(index); }

    void Describe(Fields& fields) { DescribeAs(fields, "cards"); }
};

}  // namespace Vorlen::inline Data
