#pragma once

#include "devserver/rules/Turn.h"

/// Lots that cost one of the resources.
namespace Vorlen::DevServer::Shop {

Client::BuyShopLotResponse Buy(Turn& turn, const Client::BuyShopLotRequest& request);

}  // namespace Vorlen::DevServer::Shop
