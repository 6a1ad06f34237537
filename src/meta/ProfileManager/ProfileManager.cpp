/*
 * Builds the profile's parts on its own game object, wires them to the services and keeps the
 * values that belong to no single part. Server events are the source of those values: handlers
 * store them in stateful events, and the requests sent from here do not change them directly. A
 * login first compares the player with the cached one, so that another player's leftovers are
 * dropped before the new profile is announced. Init() must run before anything else, because the
 * accessors and handlers use the pointers it sets.
 */
#include "meta/ProfileManager/ProfileManager.h"

#include "core/Helpers/OutsideLink.h"
#include "core/Interfaces/IBundlesManager.h"
#include "core/Interfaces/IConfigManager.h"
#include "core/Interfaces/ILocalCacheManager.h"
#include "core/Interfaces/IMobileNotifications.h"
#include "core/Interfaces/IServerProfileAPI.h"
#include "data/SharedData/Config/GameSettings.h"
#include "data/SharedData/Config/PlayerLevels.h"
#include "meta/ProfileManager/ProfileAbilities.h"
#include "meta/ProfileManager/ProfileBattle.h"
#include "meta/ProfileManager/ProfileBuildings.h"
#include "meta/ProfileManager/ProfileCampaign.h"
#include "meta/ProfileManager/ProfileDailyBattles.h"
#include "meta/ProfileManager/ProfileInbox.h"
#include "meta/ProfileManager/ProfileLootBoxes.h"
#include "meta/ProfileManager/ProfileQuests.h"
#include "meta/ProfileManager/ProfileShop.h"
#include "meta/ProfileManager/ProfileUnits.h"
#include "meta/ProfileManager/RecordLists.h"
#include "meta/ProfileManager/WeekDay.h"

namespace Vorlen::Meta {

VORLEN_COMPONENT(ProfileManager);

namespace {

constexpr int32_t SecondsPerDay = 86400;
/// A worse rating stays between the player and us.
constexpr int32_t StarsThatOpenTheStore = 5;

}  // namespace

// Reuses a part already on the object and adds one otherwise, so a part is not doubled. The
// services are passed on by reference, so the part may keep their addresses.
template <class Part, class... Services>
Part* ProfileManager::InitPart(Services&... services) {
    Part* part = GetComponent<Part>();
    if (!part) part = GetObject().AddComponent<Part>();
    part->Init(services...);
    return part;
}

void ProfileManager::Init(IBundlesManager& bundles, ILocalCacheManager& localCache, INotificationBus& notificationBus,
                          IServerAPIClient& serverClient, IConfigManager& config, IMobileNotifications& notifications) {
    // A reference cast throws std::bad_cast if the client does not also implement
    // IServerProfileAPI, so a wrong client stops Init() before anything is stored.
    auto& server = dynamic_cast<IServerProfileAPI&>(serverClient);
    bundlesManager = &bundles;
    localCacheManager = &localCache;
    serverAPI = &server;
    configManager = &config;
    mobileNotifications = &notifications;

    // The parts subscribe first, so each has applied a server event by the time the manager announces it.
    profileBattle = InitPart<ProfileBattle>(server);
    // Parts given *this receive a manager that is still being built: pointers to this part and the
    // later ones are null. Their Init() may store it or subscribe to its events, but must not ask
    // it for those parts.
    profileUnits = InitPart<ProfileUnits>(*this, server, config, bundles, localCache, notificationBus);
    profileLootBoxes = InitPart<ProfileLootBoxes>(server, notifications);
    profileAbilities = InitPart<ProfileAbilities>(server);
    profileBuildings = InitPart<ProfileBuildings>(server, bundles, *this, notificationBus);
    profileQuests = InitPart<ProfileQuests>(server, bundles, *this, notificationBus, localCache, notifications);
    // Takes the battle part as a service, so that one has to be made earlier. The daily battles
    // below depend on the quests in the same way.
    profileCampaign = InitPart<ProfileCampaign>(server, bundles, *profileBattle, localCache);
    dailyBattles = InitPart<ProfileDailyBattles>(bundles, *profileQuests);
    profileShop = InitPart<ProfileShop>(server);
    profileInbox = InitPart<ProfileInbox>(server, bundles, *this, config, localCache, notificationBus);
    Subscribe();
}

void ProfileManager::Subscribe() {
    serverAPI->OnProfileWillBeUpdated.Add(this, &ProfileManager::RememberPlayer);
    serverAPI->OnProfileEntitiesCleared.Add(this, &ProfileManager::ClearOwnedEntities);
    serverAPI->OnUserLogin.Add(this, &ProfileManager::FinishLogin);
    serverAPI->OnResourceUpdate.Add(this, &ProfileManager::UpdateResource);
    serverAPI->OnPlayerNameUpdate.Add(this, [this](const std::string& name) {
        UpdateIdentity(&Data::PlayerInfo::displayName, name, OnUserNameChanged);
    });
    serverAPI->OnPlayerAvatarIdUpdate.Add(
        this, [this](const std::string& id) { UpdateIdentity(&Data::PlayerInfo::avatarId, id, OnUserAvatarChanged); });
    serverAPI->OnPlayerLevelUpdate.Add(this, [this](uint32_t level) { playerLevel.Set(level); });
    serverAPI->OnPlayerExperienceUpdate.Add(this, [this](uint32_t experience) { playerExperience.Set(experience); });
    serverAPI->OnPlayerDailyRewardsInfoUpdate.Add(this, &ProfileManager::OnDailyRewardsInfoUpdated);
    serverAPI->OnPvPSummaryUpdate.Add(this, [this](const PvPInfoSummary& summary) { pvpSummary.Set(summary); });
    profileBattle->OnBattleFinished.Add(this, &ProfileManager::CountVictory);
    // The manager handles its own event as well. Its handler is added after those of the parts,
    // which subscribed during their Init().
    OnLocalUserChanged.Add(this, &ProfileManager::ForgetLastPlayer);
}

IProfileUnits& ProfileManager::Units() {
    return *profileUnits;
}

IProfileLootBoxes& ProfileManager::LootBoxes() {
    return *profileLootBoxes;
}

IProfileAbilities& ProfileManager::Abilities() {
    return *profileAbilities;
}

// Compares ids before saving, because the save overwrites the only trace of the previous player.
// With no cached file there is nobody to forget and no event is raised. FinishLogin() calls this
// again, but after an earlier call for the same player the ids match and nothing is cleared twice.
void ProfileManager::RememberPlayer(const Data::PlayerInfo& player) {
    if (localCacheManager->FileExists<Data::PlayerInfo>() &&
        localCacheManager->Load<Data::PlayerInfo>().id != player.id) {
        OnLocalUserChanged.Raise();
    }
    localCacheManager->Save(player, true);
}

void ProfileManager::ForgetLastPlayer() {
    // Amounts are set to zero instead of clearing the map, because GetResource() hands out
    // references to these entries. Their listeners stay attached and hear about the reset.
    for (auto& [link, amount] : resources) amount.Set(0);
    // Emptied so that the next victory reads the statistics from the cache again.
    localStats.reset();
    readyToRateGame = false;
}

// Empties the lists of owned things when the server says they are cleared, so that entries it no
// longer sends do not linger among those that follow.
void ProfileManager::ClearOwnedEntities() {
    profileUnits->Clear();
    profileLootBoxes->ClearSlots();
    profileAbilities->Clear();
}

// The order matters: leftovers of another player go first, then the loaded flag and the player are
// set, and OnProfileLoaded comes last so that its handlers find both in place.
void ProfileManager::FinishLogin(const Data::PlayerInfo& player) {
    RememberPlayer(player);
    isLoaded = true;
    playerInfo.Set(player);
    OnProfileLoaded.Raise(player);

    const PvpSeasonTimes season = GetPvpSeasonTimes();
    // Zero is what GetPvpSeasonTimes() returns for an unusable season length, and there is then no
    // date to notify about.
    if (season.nextSeasonStartTime == 0) return;
    mobileNotifications->Set(MobileNotificationType::PvPSeasonEnd, season.currentSeasonEndTime);
    mobileNotifications->Set(MobileNotificationType::PvPSeasonStart, season.nextSeasonStartTime);
}

// Shared by name and avatar; the member pointer picks the field. The event is raised only on a
// real change and before playerInfo is set, so handlers should use the value they are given. The
// whole record is then copied, altered and set, because listeners of playerInfo follow the record
// and not its fields.
void ProfileManager::UpdateIdentity(std::string Data::PlayerInfo::*field, const std::string& value,
                                    const Event<std::string>& onChanged) {
    if (playerInfo.Value().*field != value) onChanged.Raise(value);
    Data::PlayerInfo player = playerInfo.Value();
    player.*field = value;
    playerInfo.Set(player);
}

IPromise<> ProfileManager::SetPlayerName(const std::string& newName) {
    return serverAPI->SetPlayerName(newName);
}

IPromise<> ProfileManager::SetPlayerAvatar(const std::string& newAvatarId) {
    return serverAPI->SetPlayerAvatarId(newAvatarId);
}

// Comes from the game settings and not from the player's own data.
LinkToRace ProfileManager::GetActiveRace() const {
    return configManager->GameSettings()->player->defaultRace;
}

PlayerArmy ProfileManager::GetPlayerArmy() const {
    return {
        .availableGorlasses = profileUnits->GetAvailableGorlasses(),
        .availableUnits = profileUnits->GetAvailableUnits(),
        .availableAbilities = profileAbilities->GetAvailableAbilities(),
        .availableGorlassSlot = true,
        .availableSkillSlots = configManager->GameSettings()->player->availableSkillSlots,
    };
}

// The level must be below the maximum before the next one is looked up, so GetLevel() is not asked
// for a level past the end. At level 4 of 10 the requirement of level 5 is checked, and having
// exactly that much experience is enough.
bool ProfileManager::CanUpUserLevel() const {
    const auto levels = bundlesManager->GetByType<PlayerLevels>();
    return levels && int64_t{playerLevel.Value()} < levels->GetMaxAvailableLevel() &&
           playerExperience.Value() >= levels->GetLevel(playerLevel.Value() + 1).experienceRequired;
}

// A refusal is decided locally and sends no request. On success the event carries whatever level
// the server's level update has stored by then; nothing is added here.
IPromise<std::vector<Drop>> ProfileManager::UpUserLevel() {
    if (!CanUpUserLevel()) return Deferred<std::vector<Drop>>::Rejected("Cannot level up");
    return serverAPI->UpUserLevel().Done(this, [this] { OnUserLeveledUp.Raise(playerLevel.Value()); });
}

// Asking for an unknown resource creates its entry, so callers can subscribe before the first
// amount arrives. This is also why the method cannot be const.
IStatefulEvent<uint32_t>& ProfileManager::GetResource(const LinkToResource& linkToResource) {
    return resources[linkToResource];
}

bool ProfileManager::HasEnoughResource(const LinkToResource& linkToResource, int32_t valueToWithdraw) {
    // Widened because the amount is unsigned and the price signed. Compared directly, a price of
    // -1 would turn into 4294967295 and look unaffordable.
    return int64_t{GetResource(linkToResource).Value()} >= valueToWithdraw;
}

void ProfileManager::UpdateResource(const LinkToResource& link, uint32_t newValue) {
    resources[link].Set(newValue);
    // Comes after the new amount is stored, so that the units part can work from it.
    profileUnits->RefreshNotifications();
}

PvpPlayer ProfileManager::GetInfoAsPvpPlayer() const {
    const Data::PlayerInfo& player = playerInfo.Value();
    return {
        .id = player.id,
        .nickname = player.displayName,
        .rating = pvpSummary.Value().userRating,
        .level = playerLevel.Value(),
        .avatarId = player.avatarId,
    };
}

IPromise<UserLadderState> ProfileManager::GetLadderInfo() {
    return serverAPI->GetLadderInfo();
}

IPromise<std::vector<Drop>> ProfileManager::GetPvPSeasonReward() {
    return serverAPI->GetPvpPSeasonReward();
}

// Derives the current season from the server clock, as seasons simply repeat from the origin time.
// Take an origin of 0, a length of 604800 (7 days), 518400 of them playable, and now at 867600.
// Midnight is 864000 and the day in the season is 10 % 7 = 3, so the season began at 604800. It
// ends for play at 1123200 and the next starts at 1209600.
PvpSeasonTimes ProfileManager::GetPvpSeasonTimes() const {
    const GameSettingsPVP& pvp = *configManager->GameSettings()->pvp;
    // A shorter season would make the whole-day length below zero, and the remainder would divide
    // by it.
    if (pvp.seasonDurationSeconds < SecondsPerDay) {
        Log::Error("A PvP season must last at least a day, not {0} seconds", pvp.seasonDurationSeconds);
        return {};
    }
    const uint64_t now = serverAPI->ServerTime().Value();
    const uint64_t midnight = now - now % SecondsPerDay;
    const uint64_t dayInSeason =
        (now - pvp.seasonsOriginTime) / SecondsPerDay % (pvp.seasonDurationSeconds / SecondsPerDay);
    const uint64_t seasonStart = midnight - dayInSeason * SecondsPerDay;
    return {seasonStart + pvp.seasonPlayableSeconds, seasonStart + pvp.seasonDurationSeconds};
}

IPromise<std::vector<Drop>> ProfileManager::ClaimDailyRewards() {
    return serverAPI->ClaimDailyRewards();
}

void ProfileManager::OnDailyRewardsInfoUpdated(const Data::DailyRewardsInfo& info) {
    dailyRewardsInfo = info;
    // Worked out here from the server's weekday, replacing the value in the message. It describes
    // the moment the update arrived.
    dailyRewardsInfo.canClaim = !Contains(info.claimedWeekDays, WeekDayOf(serverAPI->ServerTime().Value()));
}

void ProfileManager::SetPlayerProgressChallenge(const LinkToChallenge& link) {
    localCacheManager->Save(link, true);
}

IPromise<LinkToChallenge> ProfileManager::GetPlayerProgressChallenge() const {
    // A missing record is an expected case and becomes a rejected promise, so callers need a
    // failure path.
    const auto link = localCacheManager->TryLoad<LinkToChallenge>();
    return link ? Deferred<LinkToChallenge>::Resolved(*link)
                : Deferred<LinkToChallenge>::Rejected("PlayerProgressChallenge nout found");
}

MainMenuTransitionsState ProfileManager::GetMainMenuTransitionsState() const {
    return localCacheManager->Load<MainMenuTransitionsState>();
}

// Adds to the saved set and does not replace it. A transition already tried is not added again, so
// the list does not grow with repeats.
void ProfileManager::SetMainMenuTransitionsState(MainMenuTransition triedTransition) {
    MainMenuTransitionsState state = GetMainMenuTransitionsState();
    if (!Contains(state.triedTransitions, triedTransition)) state.triedTransitions.push_back(triedTransition);
    localCacheManager->Save(state, true);
}

void ProfileManager::CountVictory(const BattleTotalData& battle) {
    if (battle.endData.resultType != BattleResultType::Victory) return;
    // Loaded at the first victory and then kept in memory, so later ones skip the read.
    if (!localStats) localStats = localCacheManager->Load<LocalPlayerStats>();
    ++localStats->battlesWon;

    const GameSettings& settings = *configManager->GameSettings();
    // Equality makes the offer come up once: with a setting of 3, the third victory triggers it
    // and the fourth does not. A player whose session number has reached the limit passes that
    // count without being asked.
    if (localStats->battlesWon == settings.showRateUsAfterBattleVictories &&
        playerInfo.Value().GetSessionNumber() < settings.showRateUsBeforeSessionNumber) {
        readyToRateGame = true;
    }
    localCacheManager->Save(*localStats, true);
}

void ProfileManager::RateGame(const RateUsResult& result) {
    // Cleared whatever the answer, and before OnGameRated, so its handlers no longer see the offer
    // as pending.
    readyToRateGame = false;
    if (result.rated && result.stars >= StarsThatOpenTheStore)
        OutsideLink::Open(configManager->GameSettings()->rateUsUrl, configManager->GameSettings()->rateUsUrl);
    OnGameRated.Raise(result);
}

}  // namespace Vorlen::Meta
