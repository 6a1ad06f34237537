/*
 * Sells one lot of the shop: it must be listed in a section that is open, then its cost is taken,
 * its reward is granted into the answer, and the purchase is counted for quests.
 */
#include "devserver/rules/Shop.h"

#include "data/SharedData/Config/ShopLot.h"
#include "devserver/rules/Quests.h"
#include "devserver/rules/Rewards.h"

namespace Vorlen::DevServer::Shop {

Client::BuyShopLotResponse Buy(Turn& turn, const Client::BuyShopLotRequest& request) {
    const LinkToShopLot link(request.shop_lot_config_id());
    const auto offersIt = [&](const ShopSection& section) {
        // One open section is enough, even when another that lists the lot is still coming soon.
        return !section.comingSoon && std::ranges::count(section.lots, link) > 0;
    };
    Require(std::ranges::any_of(turn.Settings().shop->shopSections, offersIt), "the lot is not for sale");
    const auto& lot = turn.content.Get<ShopLot>(link);
    Rewards::Pay(turn, lot.cost);

    Client::BuyShopLotResponse answer;
    Rewards::Grant(turn, lot.reward, *answer.mutable_drop_items());
    Quests::Count(turn, {.type = "BuyShopLot"});
    return answer;
}

}  // namespace Vorlen::DevServer::Shop
