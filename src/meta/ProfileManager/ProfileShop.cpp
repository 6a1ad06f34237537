/*
 * Sends a purchase to the server and, once it is done, raises OnLotPurchased with the lot's link.
 */
#include "meta/ProfileManager/ProfileShop.h"

#include "core/Interfaces/IServerProfileAPI.h"

namespace Vorlen::Meta {

IPromise<std::vector<Drop>> ProfileShop::BuyLot(const LinkToShopLot& linkToShopLot) {
    // The link is captured by value, because the caller's reference may be gone when the answer
    // arrives.
    return serverAPI->BuyShopLotInternal(linkToShopLot).Done(this, [this, linkToShopLot] {
        OnLotPurchased.Raise(linkToShopLot);
    });
}

}  // namespace Vorlen::Meta
