#include "core/Promises/Deferred.h"
#include "ui/UI/CommonUI.h"

namespace Vorlen::UI {

IPromise<> CommonUI::ShowOpenLootBoxWindow(const std::vector<Drop>&, const LinkToLootBox&) {
    return Deferred<>::Resolved();
}

}  // namespace Vorlen::UI
