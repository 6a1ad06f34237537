/*
 * Applies VORLEN_COMPONENT to six of the null services, together in one place because their
 * classes are written wholly in headers.
 */
#include "app/NullServices/NullAudioManager.h"
#include "app/NullServices/NullBattleUI.h"
#include "app/NullServices/NullCommonUI.h"
#include "app/NullServices/NullCrashReporting.h"
#include "app/NullServices/NullServerAPIValidator.h"
#include "app/NullServices/NullUIManager.h"

namespace Vorlen::App {

VORLEN_COMPONENT(NullAudioManager);
VORLEN_COMPONENT(NullBattleUI);
VORLEN_COMPONENT(NullCommonUI);
VORLEN_COMPONENT(NullCrashReporting);
VORLEN_COMPONENT(NullServerAPIValidator);
VORLEN_COMPONENT(NullUIManager);

}  // namespace Vorlen::App
