/*
 * Builds localization keys for building and unit parameters from the enumerators' names, so
 * renaming an enumerator also changes the keys that its texts are looked up by.
 */
#include "data/SharedData/MetaEnums.h"

#include "engine/base/Strings.h"

namespace Vorlen::inline Data {

// Lower-casing puts nothing between the words: ArmorPenetration gives
// "#building_parameter_armorpenetration_name".
std::string GetL10nKey(BuildingParameter parameter) {
    return "#building_parameter_" + ToLower(EnumName(parameter)) + "_name";
}

std::string GetL10nTooltipKey(BuildingParameter parameter) {
    return "#building_parameter_" + ToLower(EnumName(parameter)) + "_tooltip";
}

std::string GetL10nKey(UnitParameter parameter) {
    return "#unit_parameter_" + ToLower(EnumName(parameter)) + "_name";
}

// Differs from the name's key in the ending alone: SpawnCost gives
// "#unit_parameter_spawncost_tooltip".
std::string GetL10nTooltipKey(UnitParameter parameter) {
    return "#unit_parameter_" + ToLower(EnumName(parameter)) + "_tooltip";
}

}  // namespace Vorlen::inline Data
