/*
 * Judges battle records for a service, one at a time. OnMessage queues each request, and
 * ValidateNext takes the front one through Validate and Answer. Validate reads the record, holds
 * it against a BattleClaim, has the scenario replay it and compares the result with the claimed
 * one. A request stays at the front until a frame after its answer, and by that OnMessage can tell
 * whether to start work or only to queue.
 */
#include "app/Connections/ServerAPIValidator.h"

#include "app/Connections/BattleClaim.h"
#include "app/Root/Scenarios/Headless.h"
#include "app/Root/Scenarios/ScenarioHeadlessBase.h"
#include "core/Interfaces/IBundlesManager.h"
#include "core/Services.h"
#include "core/Timers/Timers.h"
#include "engine/scene/World.h"
#include "net/Protobuf/validator.pb.h"
#include "net/ServerAPIClient/Conversions.h"

namespace Vorlen::App {

VORLEN_COMPONENT(ServerAPIValidator);

namespace {

using namespace Protobuf::Validator;

ToServer Envelope(MsgType type) {
    ToServer message;
    message.set_type(type);
    return message;
}

BattleClaim ClaimOf(const ValidateRequest& request) {
    return {.randomSeed = request.random_seed(),
            .playerUnits = Net::ToStates(request.player_units()),
            .playerCards = Net::ConvertEach(request.player_cards(), Net::ToCard),
            .enemyUnits = Net::ToStates(request.enemy_units()),
            .enemyBuildings = Net::ConvertEach(request.enemy_buildings(), Net::ToBuilding)};
}

}  // namespace

void ServerAPIValidator::Init() {
    const auto isContentReady = [] { return Services::BundlesManager().ReadyState().Value(); };
    // Root calls Init before it sets up the bundles manager, so the login waits here. Requests
    // that came earlier would find no configs to be checked against.
    Timers::Instance().WaitForTrue(this, isContentReady).Done(this, [this] {
        // Connect throws when no login key can be read.
        Headless::OrGiveUp([this] {
            Connect(Headless::ServiceAddress(), ToValidator::default_instance(), Envelope(LOGIN),
                    Services::BuildNumber());
        });
    });
}

void ServerAPIValidator::OnMessage(const Protobuf::Message& message) {
    const auto& received = static_cast<const ToValidator&>(message);
    if (received.type() == LOGIN) {
        if (!received.has_login()) return Lose("refuses the login key");
        Headless::Print("Waiting for battles to validate");
    } else if (received.type() == VALIDATE) {
        // Copied, because the message belongs to its packet and the replay may outlast that.
        requests.push_back(std::make_shared<ValidateRequest>(received.validate()));
        // A size of 1 means that nothing was in work. With 2 or more, Answer gets to the new
        // request in its turn.
        if (requests.size() == 1) ValidateNext();
    }
}

void ServerAPIValidator::OnLost() {
    World::Current().Quit(EXIT_FAILURE);
}

void ServerAPIValidator::ValidateNext() {
    Validate(*requests.front()).Done(this, [this] { Answer(std::nullopt); }).Fail(this, [this](const Failure& failure) {
        Answer(failure.Message());
    });
}

IPromise<> ServerAPIValidator::Validate(const ValidateRequest& request) {
    const auto verdict = Deferred<>::GetFromPool();
    BattleRecord record;
    try {
        record = FromJson<BattleRecord>(Json::Parse(request.replay_data()));
    } catch (const JsonError& error) {
        return verdict.Reject("the record can't be read: {0}", error.what());
    }
    // The text goes in as an argument and not as the format, since ids from the record could hold
    // braces. A record that fails here is not replayed.
    if (const auto difference = ClaimOf(request).FindDifference(record)) return verdict.Reject("{0}", *difference);

    // The promise and the claimed result are captured by value, as the replay may end after this
    // method has returned.
    const auto compare = [verdict, claimed = request.result()](const BattleTotalData& total) {
        const auto reached = Net::ToResult<ValidateRequest>(total.endData.resultType);
        if (reached == claimed) return verdict.Resolve();
        return verdict.Reject("the result is {0}, not {1}", ValidateRequest::Result_Name(reached),
                              ValidateRequest::Result_Name(claimed));
    };
    // Throws std::bad_cast if the running scenario is not a headless one.
    dynamic_cast<ScenarioHeadlessBase&>(Services::Scenario())
        .Replay(record)
        .Done(this, compare)
        .Fail(this, [verdict](const Failure& failure) { verdict.Reject(failure); });
    return verdict;
}

void ServerAPIValidator::Answer(const std::optional<std::string>& error) {
    Headless::Print(error ? "Rejected: " + *error : "Accepted");
    ToServer answer = Envelope(VALIDATE);
    answer.mutable_validate()->set_success(!error);
    answer.mutable_validate()->set_error_message(error.value_or(""));
    Send(std::move(answer));

    // The request leaves the queue a frame later, so that a run of bad ones does not deepen the stack.
    Timers::Instance().WaitOneFrame().Done(this, [this] {
        // Until this line the queue is not empty, so a request that arrives during the wait is
        // only queued and not started twice.
        requests.pop_front();
        if (!requests.empty()) ValidateNext();
    });
}

}  // namespace Vorlen::App
