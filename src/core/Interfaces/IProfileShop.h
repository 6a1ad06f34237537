#pragma once

#include "core/Promises/IPromise.h"
#include "data/SharedData/Config/Links/Links.h"
#include "data/SharedData/DTO/Drop.h"
#include "engine/base/Event.h"

namespace Vorlen::inline Core {

/// Buys the shop's offers for the game's own currencies.
class IProfileShop {
public:
    Event<LinkToShopLot> OnLotPurchased;

    virtual ~IProfileShop() = default;

    virtual IPromise<std::vector<Drop>> BuyLot(const LinkToShopLot& linkToShopLot) = 0;
};

}  // namespace Vorlen::inline Core
