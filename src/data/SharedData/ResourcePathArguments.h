#pragma once

#include <any>
#include <cstdint>

namespace Vorlen::inline Data {

/// The values that can be put into a resource's path, each under an id.
struct ResourcePathArguments {
    enum ArgumentId : uint8_t {
        CharacterType = 10,
        BattleUnitViewName = 20,
        RankLook = 30,
        WeaponLook = 40,
        SkillName = 50,
        ShipType = 70,
        SpritesPackType = 80,
        CutSceneName = 90,
        LoadingScreenName = 100,
    };

    std::any varCharacterType;
    std::any varBattleUnitViewName;
    std::any varRankLook;
    std::any varWeaponLook;
    std::any varSkillName;
    std::any varShipType;
    std::any varSpritesPackType;
    std::any varCutSceneName;
    std::any varLoadingScreenName;

    static ResourcePathArguments Empty() { return {}; }

    /// Empty for an unknown id.
    std::any GetValue(uint8_t argId) const;
};

}  // namespace Vorlen::inline Data
