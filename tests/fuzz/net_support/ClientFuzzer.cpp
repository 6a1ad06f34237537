// What a server sends after the login, as frames: the connection's states, pushes and the answer of every request,
// through to the shared records. The first byte chooses the request that goes first, so that each answer is near.

#include "core/Timers/Timers.h"
#include "data/SharedData/Battle/BattleTotalData.h"
#include "engine/device/TcpSocket.h"
#include "engine/device/support/TemporaryDevice.h"
#include "engine/scene/World.h"
#include "net/Protobuf/client.pb.h"
#include "net/ServerAPIClient/NetworkClient.h"
#include "net/ServerAPIClient/ServerAPIClient.h"
#include "net/ServerAPIClient/ServerAPIWrapper.h"
#include "net/Transport/Frames.h"
#include "net/support/FakeSocialManager.h"
#include "net/support/WaitForNetwork.h"

namespace {

using namespace Vorlen;
using namespace Vorlen::Testing;
using Vorlen::Net::ServerAPIWrapper;

/// Every request, from the one that `first` picks on.
std::vector<IPromise<>> MakeEveryRequest(Net::ServerAPIClient& client, uint8_t first) {
    BattleStartData pvp{.battleType = BattleType::PvP};
    pvp.playerData.battleDeck.gorlass = LinkToUnit("hero");
    pvp.enemyData.hasPvpEnemy = true;
    const FortBuildingData building{"b1", LinkToUnit("tower"), LinkToRace("r"), 1, true, {}, 0, {LinkToUnit("u")}};
    const std::function<IPromise<>()> requests[] = {
        [&] { return client.GetEnemies(false); },
        [&] { return client.GetPersonalData(); },
        [&] { return client.GetPublicProfile(5); },
        [&] { return client.LinkAccount(AccountType::Facebook, "id"); },
        [&] { return client.OpenMail(1); },
        [&] { return client.SetPlayerName("name"); },
        [&] { return client.SetPlayerAvatarId("avatar"); },
        [&] { return client.UpUserLevel(); },
        [&] { return client.UnitLevelUp(LinkToUnit("u")); },
        [&] { return client.BuyBuilding(LinkToUnit("tower")); },
        [&] { return client.UpBuildingLevel("b1"); },
        [&] { return client.StashBuilding("b1"); },
        [&] { return client.PlaceBuilding(building); },
        [&] { return client.ExtendDuplicatesStorage(); },
        [&] { return client.ClaimDuplicates(); },
        [&] { return client.FetchDuplicates(); },
        [&] { return client.ActivateLootbox(0); },
        [&] { return client.OpenLootBox(0, 0); },
        [&] { return client.StartBattle(pvp); },
        [&] { return client.FinishBattle(1, {}); },
        [&] { return client.CloseQuest(LinkToQuest("q")); },
        [&] { return client.GetQuests(); },
        [&] { return client.ProgressQuest(0, LinkToQuest("q"), 1); },
        [&] { return client.GetLadderInfo(); },
        [&] { return client.GetPvpPSeasonReward(); },
        [&] { return client.OpenCampaignBattleLootbox(); },
        [&] { return client.FinishCampaign(); },
        [&] { return client.ClaimDailyRewards(); },
        [&] { return client.BuyShopLotInternal(LinkToShopLot("lot")); },
        [&] { return client.UnlockNextUnitTier(LinkToUnitFamily("f")); },
    };
    std::vector<IPromise<>> promises;
    for (size_t i = 0; i < std::size(requests); ++i) promises.push_back(requests[(first + i) % std::size(requests)]());
    return promises;
}

/// The client on a real connection to a server that never speaks: its frames are handed to the client as the
/// connection would hand them, so that each comes while the same request is on the wire.
struct Game {
    Game() {
        Log::SetConsoleLevel(std::nullopt);
        google::protobuf::SetLogHandler(nullptr);
        SceneObject* const services = SceneObject::Create("Services");
        services->AddComponent<Timers>();
        client = services->AddComponent<Net::ServerAPIClient>();
        client->Init(social, 1);
        wrapper = services->GetComponent<ServerAPIWrapper>();
        network = services->GetComponent<Net::NetworkClient>();
        network->OnDataReceivedEvent.Add(Object::Process(), [this](const Net::ToClientPacket& packet) {
            if (packet.isDisconnectedEvent) disconnected = true;
        });
    }

    bool IsDown() const {
        return wrapper->State() == ServerAPIWrapper::States::Disconnected ||
               wrapper->State() == ServerAPIWrapper::States::Error;
    }

    ManualClock clock;
    World world;
    TemporaryDevice device;
    FakeSocialManager social;
    TcpListener server{0};
    Net::ServerAPIClient* client = nullptr;
    ServerAPIWrapper* wrapper = nullptr;
    Net::NetworkClient* network = nullptr;
    bool disconnected = false;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static auto* const game = new Game;
    if (size == 0) return 0;

    game->disconnected = false;
    game->client->Run({"127.0.0.1", game->server.Port()});
    const std::vector<IPromise<>> promises = MakeEveryRequest(*game->client, data[0]);
    const std::shared_ptr<TcpSocket> socket = game->server.Accept();
    // One frame more, so that the login is on the wire.
    WaitForNetwork([] { return game->wrapper->State() == ServerAPIWrapper::States::Authorizing; });
    game->world.RunFrame();

    Net::FrameReader reader;
    reader.Append({reinterpret_cast<const char*>(data) + 1, size - 1});
    try {
        for (Protobuf::Client::ToClient message; !game->IsDown() && reader.Take(message);) {
            game->network->OnDataReceivedEvent.Raise({.data = std::make_shared<Protobuf::Client::ToClient>(message)});
            game->world.RunFrame();
        }
    } catch (const std::runtime_error&) {
        // A bad frame ends the connection.
    }

    socket->Close();
    WaitForNetwork([] { return game->disconnected; });
    game->world.RunFrame();
    game->client->CancelDeferredRequests();
    for (const IPromise<>& promise : promises) {
        if (promise.IsPending()) std::abort();
    }
    return 0;
}
