/*
 * Opens the shop, on a given tab if there is one, and the request for a rating, whose answer goes
 * to the profile manager.
 */
#include "core/Interfaces/IProfileManager.h"
#include "core/Interfaces/IUIManager.h"
#include "core/Services.h"
#include "data/SharedData/DeviceState.h"
#include "ui/UI/MetaUI.h"
#include "ui/Windows/Common/RateUsWindow.h"
#include "ui/Windows/Shop/ShopWindow.h"

namespace Vorlen::UI {

void MetaUI::ShowShopWindow(std::optional<int32_t> tabIndex) {
    Services::UIManager().StackingShow<ShopWindow>(tabIndex);
}

void MetaUI::ShowRateUsWindow() {
    Services::UIManager().StackingShow<RateUsWindow>().Done(this, [](RateUsWindow* window) {
        // The answer comes later than the showing, so it needs a second handler, tied to the
        // window and not to this object.
        window->Result().Done(window, [](const RateUsResult& result) { Services::ProfileManager().RateGame(result); });
    });
}

}  // namespace Vorlen::UI
