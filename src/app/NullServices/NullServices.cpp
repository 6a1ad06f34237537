#include "app/NullServices/NullAnalytics.h"
#include "app/NullServices/NullAudioManager.h"
#include "app/NullServices/NullBattleUI.h"
#include "app/NullServices/NullCommonUI.h"
#include "app/NullServices/NullCrashReporting.h"
#include "app/NullServices/NullMobileNotifications.h"
#include "app/NullServices/NullServerAPIValidator.h"
#include "app/NullServices/NullSocialManager.h"
#include "app/NullServices/NullTutorialController.h"
#include "app/NullServices/NullUIManager.h"

namespace Vorlen::App {

VORLEN_COMPONENT(NullAnalytics);
VORLEN_COMPONENT(NullAudioManager);
VORLEN_COMPONENT(NullBattleUI);
VORLEN_COMPONENT(NullCommonUI);
VORLEN_COMPONENT(NullCrashReporting);
VORLEN_COMPONENT(NullMobileNotifications);
VORLEN_COMPONENT(NullServerAPIValidator);
VORLEN_COMPONENT(NullSocialManager);
VORLEN_COMPONENT(NullTutorialController);
VORLEN_COMPONENT(NullUIManager);

}  // namespace Vorlen::App
