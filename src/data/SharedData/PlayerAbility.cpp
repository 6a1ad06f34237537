/*
 * Registers the ability component and describes its attack flag after Component's own fields; the
 * OnRun event is not among them.
 */
#include "data/SharedData/PlayerAbility.h"

namespace Vorlen::inline Data {

VORLEN_COMPONENT(PlayerAbility);

void PlayerAbility::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("isAttackAbility", isAttackAbility);
}

}  // namespace Vorlen::inline Data
