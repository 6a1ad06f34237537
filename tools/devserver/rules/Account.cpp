/*
 * Founds a new player's profile and later changes, levels and describes it. Found fills the
 * profile from the server settings and then lets the rewards, fort and duplicates rules add their
 * parts. The other functions work on that profile through the turn, and refuse a request by a
 * failed Require. SessionId is also what the battle rules rebuild to check a report's signature.
 */
#include "devserver/rules/Account.h"

#include "data/SharedData/Config/PlayerLevels.h"
#include "data/SharedData/Config/Quest.h"
#include "data/SharedData/ProfileState.h"
#include "devserver/rules/Duplicates.h"
#include "devserver/rules/Fort.h"
#include "devserver/rules/Ladder.h"
#include "devserver/rules/Rewards.h"
#include "engine/base/Format.h"
#include "engine/base/Strings.h"
#include "net/ServerAPIClient/Conversions.h"

namespace Vorlen::DevServer::Account {

namespace {

constexpr size_t maxTextLength = 64;

// The limit is on decoded characters, not bytes, so a text of 64 two-byte letters still fits.
// Blank text is refused, but accepted text is stored with its outer spaces.
void SetText(google::protobuf::StringValue& target, const google::protobuf::StringValue& text) {
    Require(!Trim(text.value()).empty() && DecodeUtf8(text.value()).size() <= maxTextLength, "the text does not fit");
    target = text;
}

/// An avatar is named after the picture that it shows, as "warden" or "drop_turret"; a player reads "Drop turret".
std::string NameOfAvatar(std::string id) {
    std::ranges::replace(id, '_', ' ');
    // The cast is needed because toupper is undefined for negative values, which a char of a
    // non-ASCII letter can have.
    if (!id.empty()) id.front() = static_cast<char>(std::toupper(static_cast<unsigned char>(id.front())));
    return id;
}

}  // namespace

void Found(Turn& turn) {
    const LocalServerSettings& settings = turn.content.ServerSettings();
    const auto& start = turn.content.Get<ProfileState>(settings.startingProfile);
    Client::Profile& profile = turn.Profile();
    profile.mutable_name()->set_value(settings.startingName);
    profile.mutable_avatar_id()->set_value(settings.startingAvatarId);
    profile.mutable_level_info()->set_level(start.level);
    for (const UnitState& unit : start.units) *profile.add_units() = Net::ToProtobuf(unit);

    // The starting kit's items go into the profile as for any reward, but no answer reports them,
    // so the list is dropped.
    DropItems unseen;
    Rewards::Grant(turn, settings.startingKit, unseen);
    Fort::Found(turn);
    Duplicates::Found(turn);
}

// Must give the same text for the same player and session each time, because checksums are made
// from it. Id 7 in session 3 gives "local7_00003".
std::string SessionId(const Player& player, uint32_t session) {
    return Format("local{0}_{1:00000}", player.profile().id().value(), session);
}

Client::PublicProfile PublicProfileOf(Turn& turn) {
    const Client::Profile& profile = turn.Profile();
    Client::PublicProfile shown;
    shown.set_id(profile.id().value());
    shown.set_name(profile.name().value());
    *shown.mutable_avatar_id() = profile.avatar_id();
    shown.set_level(profile.level_info().level());
    for (const DTS::UnitState& unit : profile.units()) {
        auto& entry = *shown.add_units();
        entry.set_config_id(unit.config_id());
        entry.set_level(unit.level());
    }
    for (const Client::Quest& quest : profile.quests()) {
        // The check for tasks comes first because progress is read from task 0 below.
        if (quest.tasks().empty() || !turn.content.Get<Quest>(LinkToQuest(quest.config_id())).IsAchievement()) continue;
        auto& entry = *shown.add_achievements();
        entry.set_config_id(quest.config_id());
        entry.set_progress(quest.tasks(0));
    }

    const uint32_t power = Fort::Power(turn, Net::ConvertEach(profile.buildings(), Net::ToBuilding));
    // A reference to the added entry, so the victories set next reach the profile that is
    // returned.
    auto& race = *shown.add_races() = Ladder::DescribeRace(turn, turn.Rating(), power);
    race.set_pvp_attack_victories_count(turn.player.ladder().victories());
    return shown;
}

Client::ChangeProfileResponse Change(Turn& turn, const Client::ChangeProfileRequest& request) {
    if (request.has_user_name()) SetText(*turn.Profile().mutable_name(), request.user_name());
    if (request.has_avatar_id()) SetText(*turn.Profile().mutable_avatar_id(), request.avatar_id());
    return {};
}

// Climbs one level per call. Experience is compared but not spent, so a player with enough for two
// levels can call twice. The highest level is checked first, because the one after it has no entry
// to look up.
Client::UpUserLevelResponse LevelUp(Turn& turn) {
    Client::LevelInfo& state = *turn.Profile().mutable_level_info();
    const auto& levels = turn.content.Get<PlayerLevels>();
    Require(std::cmp_less(state.level(), levels.GetMaxAvailableLevel()), "this is the highest level");
    const PlayerLevels::PlayerLevel next = levels.GetLevel(state.level() + 1);
    Require(state.exp() >= next.experienceRequired, "not enough experience");
    state.set_level(state.level() + 1);

    Client::UpUserLevelResponse answer;
    Rewards::Grant(turn, next.rewardLootBox, *answer.mutable_drop_items());
    return answer;
}

// Returns plain text for the player to read, which is why the avatar's id is turned into words.
Client::GetPersonalDataResponse PersonalData(Turn& turn) {
    const Client::Profile& profile = turn.Profile();
    Client::GetPersonalDataResponse answer;
    answer.set_personal_data(Format("Player id: {0}\nName: {1}\nAvatar: {2}\nLevel: {3}\nSessions: {4}",
                                    profile.id().value(), profile.name().value(),
                                    NameOfAvatar(profile.avatar_id().value()), profile.level_info().level(),
                                    turn.player.session_count()));
    return answer;
}

}  // namespace Vorlen::DevServer::Account
