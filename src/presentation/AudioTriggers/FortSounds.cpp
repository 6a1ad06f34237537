/*
 * Gives each fort building event, from purchase to upgrade, its own trigger that plays an
 * interface sound when the fort manager raises it.
 */
#include "core/Interfaces/IFortManager.h"
#include "presentation/AudioTriggers/PlaySoundBase.h"

namespace Vorlen::Presentation {

namespace {

using PlaySoundOnBuildingBought = PlaySoundOnEvent<IFortManager, &IFortManager::OnFortObjectBought>;
using PlaySoundOnBuildingPlaced = PlaySoundOnEvent<IFortManager, &IFortManager::OnFortObjectPlaced>;
using PlaySoundOnBuildingMovedRotated = PlaySoundOnEvent<IFortManager, &IFortManager::OnFortObjectMovedRotated>;
using PlaySoundOnBuildingRemove = PlaySoundOnEvent<IFortManager, &IFortManager::OnFortObjectRemoved>;
using PlaySoundOnBuildingSelected = PlaySoundOnEvent<IFortManager, &IFortManager::OnFortObjectSelected>;
using PlaySoundOnBuildingUpgrade = PlaySoundOnEvent<IFortManager, &IFortManager::OnFortObjectUpgraded>;

// The macro takes the aliases because a comma inside template arguments would be read as
// separating macro arguments. The fort manager must sit on the trigger's object or a parent of it,
// or the trigger logs an error and stays silent.
VORLEN_COMPONENT(PlaySoundOnBuildingBought);
VORLEN_COMPONENT(PlaySoundOnBuildingPlaced);
VORLEN_COMPONENT(PlaySoundOnBuildingMovedRotated);
VORLEN_COMPONENT(PlaySoundOnBuildingRemove);
VORLEN_COMPONENT(PlaySoundOnBuildingSelected);
VORLEN_COMPONENT(PlaySoundOnBuildingUpgrade);

}  // namespace

}  // namespace Vorlen::Presentation
