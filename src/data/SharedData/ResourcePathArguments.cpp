/*
 * Maps an argument's numeric id to the value held for it.
 */
#include "data/SharedData/ResourcePathArguments.h"

namespace Vorlen::inline Data {

// Returns a copy. An argument that was never set gives an empty value just as an unknown id does,
// so a caller can't tell the two apart. The ids have gaps: 60 lies between SkillName and ShipType
// and falls to the default.
std::any ResourcePathArguments::GetValue(uint8_t argId) const {
    switch (argId) {
        case CharacterType:
            return varCharacterType;
        case BattleUnitViewName:
            return varBattleUnitViewName;
        case RankLook:
            return varRankLook;
        case WeaponLook:
            return varWeaponLook;
        case SkillName:
            return varSkillName;
        case ShipType:
            return varShipType;
        case SpritesPackType:
            return varSpritesPackType;
        case CutSceneName:
            return varCutSceneName;
        case LoadingScreenName:
            return varLoadingScreenName;
        default:
            return {};
    }
}

}  // namespace Vorlen::inline Data
