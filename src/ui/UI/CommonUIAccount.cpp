#include "core/Promises/Deferred.h"
#include "ui/UI/CommonUI.h"

namespace Vorlen::UI {

void CommonUI::ShowPlayerPersonalData() {}

void CommonUI::ShowChangePlayerNameWindow() {}

void CommonUI::ShowChangePlayerAvatarWindow() {}

}  // namespace Vorlen::UI
