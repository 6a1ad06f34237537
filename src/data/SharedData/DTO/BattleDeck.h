#pragma once

#include "data/SharedData/Config/Links/Links.h"
#include "engine/base/Fields.h"

namespace Vorlen::inline Data {

/// What one side takes into a battle.
struct BattleDeck {
    static constexpr std::string_view TypeName = "Vorlen.SharedData.DTO.BattleDeck";

    LinkToUnit gorlass;
    std::vector<LinkToUnit> units;
    std::vector<LinkToCard> skills;

    void Describe(Fields& fields);
};

}  // namespace Vorlen::inline Data
