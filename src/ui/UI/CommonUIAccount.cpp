#include "core/Promises/Deferred.h"
#include "ui/UI/CommonUI.h"

namespace Vorlen::UI {

IPromise<> CommonUI::ShowTermsOfService() {
    return Deferred<>::Resolved();
}

void CommonUI::ShowPlayerPersonalData() {}

void CommonUI::ShowChangePlayerNameWindow() {}

void CommonUI::ShowChangePlayerAvatarWindow() {}

}  // namespace Vorlen::UI
