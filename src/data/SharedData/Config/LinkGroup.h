#pragma once

#include <algorithm>

#include "engine/base/Fields.h"

namespace Vorlen::inline Data {

/// A set of links, given as those that are in it or as those that are not.
template <class T>
class LinkGroup {
public:
    VORLEN_NESTED_ENUM(GroupType, uint8_t, WhiteList = 0, BlackList = 42);

    LinkGroup() = default;
    LinkGroup(GroupType groupType, std::vector<T> links) : groupType(groupType), links(std::move(links)) {}

    bool IsValidForGroup(const T& link) const {
        const bool listed = std::ranges::find(links, link) != links.end();
        return groupType == (listed ? GroupType::WhiteList : GroupType::BlackList);
    }

protected:
    const std::vector<T>& Links() const { return links; }
    /// An empty link for an index outside the list.
    T LinkAt(int32_t index) const { return index >= 0 && index < std::ssize(links) ? links[index] : T(); }

    void DescribeAs(Fields& fields, std::string_view listName) {
        fields.Add("groupType", groupType);
        fields.Add(listName, links);
    }

private:
    GroupType groupType{};
    std::vector<T> links;
};

}  // namespace Vorlen::inline Data
