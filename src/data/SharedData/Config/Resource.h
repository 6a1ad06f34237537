/*
 * Builds the text keys of a currency from the id of its link, and gives a group of currency links
 * that is read by index and described under the key "resources".
 */
#pragma once

#include "data/SharedData/Config/LinkGroup.h"
#include "data/SharedData/Config/Links/Links.h"
#include "engine/base/Fields.h"

namespace Vorlen::inline Engine {
class Sprite;
}

namespace Vorlen::inline Data {

/// A currency.
struct Resource {
    std::shared_ptr<const Sprite> resourceIcon;

    // A link with the id "gold" gives "#resource_gold_name".
    static std::string GetKeyName(const LinkToResource& link) { return "#resource_" + link.LinkedObjectId() + "_name"; }
    static std::string GetKeyTooltip(const LinkToResource& link) {
        return "#resource_" + link.LinkedObjectId() + "_tooltip";
    }

    void Describe(Fields& fields);
};

class ResourceGroup : public LinkGroup<LinkToResource> {
public:
    using LinkGroup::LinkGroup;

    LinkToResource GetResource(int32_t index) const { return LinkAt(index); }

    void Describe(Fields& fields) { DescribeAs(fields, "resources"); }
};

}  // namespace Vorlen::inline Data
