#pragma once

#include "data/SharedData/Config/Links/Links.h"
#include "data/SharedData/PlayerAbility.h"
#include "engine/base/Fields.h"

namespace Vorlen::inline Engine {
class Sprite;
}

namespace Vorlen::inline Data {

/// An ability card. Two cards are equal only when they are the same asset.
struct Card {
    std::shared_ptr<const PlayerAbility> template_;  ///< Content gives the path of its template.
    int32_t resourceAmount = 0;
    std::shared_ptr<const Sprite> icon;

    static std::string GetKeyName(const LinkToCard& link) { return "#" + link.LinkedObjectId() + "_name"; }
    static std::string GetKeyDescription(const LinkToCard& link) {
        return "#" + link.LinkedObjectId() + "_description";
    }

    bool operator==(const Card& other) const { return this == &other; }

    void Describe(Fields& fields);
};

}  // namespace Vorlen::inline Data
