/*
 * Joins the game's side of the server API to the wrapper that talks to the server. Init finds or
 * adds the wrapper and the clock on the same scene object and subscribes to the wrapper's events;
 * some are passed on unchanged, others are stored or converted first. A login and a later partial
 * profile share one path, UpdateProfileWithAnother, which splits the profile into one event per
 * part. Init has to run before the calls that forward to the wrapper or the clock, since it sets
 * both handles.
 */
#include "net/ServerAPIClient/ServerAPIClient.h"

#include "net/ServerAPIClient/Conversions.h"
#include "net/ServerAPIClient/ServerAPIWrapper.h"
#include "net/ServerAPIClient/TimeSync.h"

namespace Vorlen::Net {

VORLEN_COMPONENT(ServerAPIClient);

namespace {

// Reuses a component that is already on the object, so that a wrapper or clock placed there
// beforehand is not doubled.
template <class T>
T* FindOrAdd(SceneObject& object) {
    T* found = object.GetComponent<T>();
    return found ? found : object.AddComponent<T>();
}

// Passes an event on with the same arguments. The lambda holds the target by reference, so the
// target must live as long as the subscription; here the targets are members of the owner itself.
template <class... Args>
void Relay(const Object* owner, Event<Args...>& from, Event<Args...>& to) {
    from.Add(owner, [&to](const Args&... arguments) { to.Raise(arguments...); });
}

}  // namespace

void ServerAPIClient::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("connectionSettings", connectionSettings);
}

void ServerAPIClient::Init(ISocialManager& socialManager, uint64_t build) {
    social = &socialManager;
    buildNumber = build;
    timeSync = FindOrAdd<TimeSync>(GetObject());
    serverAPIWrapper = FindOrAdd<ServerAPIWrapper>(GetObject());

    ServerAPIWrapper& wrapper = *serverAPIWrapper;
    wrapper.Init(connectionSettings, socialManager, buildNumber);
    wrapper.OnLogin.Add(this, &ServerAPIClient::OnLogin);
    wrapper.OnPartialProfileReceived.Add(this, &ServerAPIClient::UpdateProfileWithAnother);
    // The subscription belongs to the clock, not to this client, because the clock is the one
    // called.
    wrapper.OnTimeReceived.Add(timeSync.Get(), &TimeSync::SetServerTime);
    wrapper.OnScheduledUpdateReceived.Add(this, [this](uint64_t time) {
        // Stored before the event is raised, so a listener that calls IsUpdateScheduled already
        // gets the new time.
        scheduledUpdateTime = time;
        OnScheduledUpdateReceived.Raise(time);
    });
    Relay(this, wrapper.OnConnectionError, OnConnectionError);
    Relay(this, wrapper.OnConnectedToServer, OnConnectedToServer);
    Relay(this, wrapper.OnUpdateRequiredReceived, OnUpdateRequiredReceived);
    Relay(this, wrapper.OnBanReceived, OnBanReceived);
    Relay(this, wrapper.OnAnotherLoginDetected, OnAnotherLoginDetected);
    Relay(this, wrapper.OnLoginAttempt, OnLoginAttempt);
    Relay(this, wrapper.OnLoginAttemptFailed, OnLoginAttemptFailed);
    Relay(this, wrapper.OnMessageSendAttempt, OnMessageSendAttempt);
}

IStatefulEvent<bool>& ServerAPIClient::WaitingForResponseState() {
    return serverAPIWrapper->WaitingForResponseState();
}

IStatefulEvent<uint64_t>& ServerAPIClient::ServerTime() {
    return timeSync->ServerTime();
}

void ServerAPIClient::Run(const ServerAddress& settings) {
    serverAPIWrapper->Run(settings);
}

void ServerAPIClient::RunAgain() {
    serverAPIWrapper->RunAgain();
}

void ServerAPIClient::CancelDeferredRequests() {
    serverAPIWrapper->CancelDeferredRequests();
}

// The time is written in both cases, and is 0 when nothing is scheduled. The return value decides,
// not the time.
bool ServerAPIClient::IsUpdateScheduled(uint64_t& time) const {
    time = scheduledUpdateTime.value_or(0);
    return scheduledUpdateTime.has_value();
}

bool ServerAPIClient::HasActiveSystemMessage(SystemMessage& message) const {
    message = activeMessage.value_or(SystemMessage{});
    return activeMessage.has_value();
}

void ServerAPIClient::HandleSystemMessageReceived(const SystemMessage& message) {
    // Only the latest message is kept. It is stored first, so listeners that ask
    // HasActiveSystemMessage see it.
    activeMessage = message;
    OnSystemMessageReceived.Raise(message);
}

// The order matters to listeners: they learn who the player is, drop the old entities, receive the
// new ones, and only then hear that the login is done. Clearing after the update would throw away
// what had just arrived.
void ServerAPIClient::OnLogin(const Protobuf::Client::Profile& profile, const std::string& session) {
    sessionId = session;
    const PlayerInfo info{.displayName = profile.name().value(),
                          .id = profile.id().value(),
                          .sessionId = sessionId,
                          .avatarId = profile.avatar_id().value()};
    OnProfileWillBeUpdated.Raise(info);
    OnProfileEntitiesCleared.Raise();
    UpdateProfileWithAnother(profile);
    OnUserLogin.Raise(info);
}

// Works for full and partial profiles alike. An absent part, apart from the quests, raises no
// event, so listeners keep what they have.
void ServerAPIClient::UpdateProfileWithAnother(const Protobuf::Client::Profile& profile) {
    if (profile.has_level_info()) {
        OnPlayerLevelUpdate.Raise(profile.level_info().level());
        OnPlayerExperienceUpdate.Raise(profile.level_info().exp());
    }
    if (profile.has_daily_rewards()) OnPlayerDailyRewardsInfoUpdate.Raise(ToDailyRewardsInfo(profile.daily_rewards()));
    for (const auto& unit : profile.units()) OnUnitUpdate.Raise(ToState(unit));
    for (const auto& card : profile.cards()) OnAbilityCardUpdate.Raise(ToCard(card));
    for (const auto& item : profile.items()) OnResourceUpdate.Raise(ToResourceLink(item), item.count());
    for (const auto& slot : profile.loot_box_slot()) OnLootBoxSlotUpdate.Raise(ToLootboxSlotState(slot));
    for (const auto& building : profile.buildings()) OnFortBuildingUpdate.Raise(ToBuilding(building));
    questDataBuffer.clear();
    for (const auto& quest : profile.quests()) questDataBuffer.push_back(ToQuestData(quest));
    // Raised on every call, with an empty list if the profile has no quests. The buffer is cleared
    // by the next call, so a listener that needs the quests longer must copy them.
    OnQuestsUpdated.Raise(questDataBuffer);
    if (profile.has_campaign()) OnCampaignStateUpdated.Raise(ToCampaignStateData(profile.campaign()));
    if (profile.has_user_pvp_summary()) OnPvPSummaryUpdate.Raise(ToPvPInfoSummary(profile.user_pvp_summary()));
    for (const auto& post : profile.post_messages()) {
        if (post.has_mail()) OnMailMessageUpdate.Raise(ToMailMessage(post.mail()));
        if (post.has_battle_log()) OnBattleLogUpdate.Raise(ToAttackLog(post.battle_log()));
    }
    if (profile.has_name()) OnPlayerNameUpdate.Raise(profile.name().value());
    if (profile.has_avatar_id()) OnPlayerAvatarIdUpdate.Raise(profile.avatar_id().value());
    if (profile.has_duplicates_production_info()) {
        OnDuplicatesProductionDataUpdate.Raise(ToDuplicatesProductionData(profile.duplicates_production_info()));
    }
}

}  // namespace Vorlen::Net
