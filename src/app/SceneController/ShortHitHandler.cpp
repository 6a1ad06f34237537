/*
 * Passes each short hit on to whoever subscribed to its event.
 */
#include "app/SceneController/ShortHitHandler.h"

namespace Vorlen::App {

VORLEN_COMPONENT_NAMED(ShortHitHandler, "SceneShortHitHandler");

void ShortHitHandler::HandleShortHit(const RaycastHit& hit) {
    OnHit.Raise(hit);
}

}  // namespace Vorlen::App
