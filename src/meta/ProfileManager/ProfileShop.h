#pragma once

#include "core/Interfaces/IProfileShop.h"
#include "engine/scene/Component.h"

namespace Vorlen::inline Core {
class IServerProfileAPI;
}

namespace Vorlen::Meta {

/// Buys the shop's offers. The server decides whether the player can afford them.
class ProfileShop final : public Component, public IProfileShop {
public:
    void Init(IServerProfileAPI& server) { serverAPI = &server; }

    IPromise<std::vector<Drop>> BuyLot(const LinkToShopLot& linkToShopLot) override;

private:
    IServerProfileAPI* serverAPI = nullptr;
};

}  // namespace Vorlen::Meta
