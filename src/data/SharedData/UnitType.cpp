/*
 * Builds a unit type's localization key from its enumerator's name.
 */
#include "data/SharedData/UnitType.h"

#include "engine/base/Strings.h"

namespace Vorlen::inline Data {

// MachineGun gives "#unit_type_machinegun_name".
std::string GetL10nKey(UnitType type) {
    return "#unit_type_" + ToLower(EnumName(type)) + "_name";
}

}  // namespace Vorlen::inline Data
