/*
 * Keeps the inbox, one list in the profile that holds both mail and battle logs. Welcome fills it
 * for a new player and builds the replay of a first attack, in which a rival from the settings
 * attacks the player's fort. After that CatchUp closes chances of revenge as time passes, LogById
 * finds a log for other rules to read or change, and Open pays out the reward of a mail's template
 * once.
 */
#include "devserver/rules/Mail.h"

#include "data/SharedData/Config/MailTemplate.h"
#include "data/SharedData/ProfileState.h"
#include "devserver/rules/Ladder.h"
#include "devserver/rules/Rewards.h"
#include "net/ServerAPIClient/Conversions.h"

namespace Vorlen::DevServer::Mail {

namespace {

// The rival is the attacker, so `playerData` takes its army and the deck from the settings, while
// `enemyData` takes the fort and units from the player's profile. Both are read as they stand now,
// so the profile must have its buildings and units before this runs.
BattleRecord RecordFirstAttack(Turn& turn, const Ladder::Rival& rival) {
    const auto& attack = turn.content.ServerSettings().firstAttack;
    const Client::Profile& profile = turn.Profile();
    BattleRecord record{.battleId = turn.NewEntityId(),
                        .battlefieldLink = turn.Settings().pvp->linkToBattlefield,
                        .cardGeneratorLink = turn.Settings().pvp->linkToCardGenerator,
                        .randomSeed = attack.randomSeed,
                        .deferredSpawns = attack.spawns,
                        .endBattleTick = attack.endBattleTick};
    record.playerData = {.totalPvpRating = rival.rating,
                         .hasPvpEnemy = true,
                         .pvpEnemy = Net::ToPvpPlayer(Ladder::Describe(turn, rival)),
                         .winReasons = {BattleObjectives::destroy_enemy_hq},
                         .states = UnitStatesWrapper(turn.content.Get<ProfileState>(rival.army).units),
                         .battleDeck = attack.deck};
    // The defender wins by killing the attacker's gorlass or by lasting until the time is up; the
    // attacker has to destroy the headquarters.
    record.enemyData = {.hasPvpEnemy = true,
                        .pvpEnemy = {.id = profile.id().value(),
                                     .nickname = profile.name().value(),
                                     .level = profile.level_info().level(),
                                     .avatarId = profile.avatar_id().value()},
                        .winReasons = {BattleObjectives::kill_enemy_gorlass, BattleObjectives::time_out},
                        .buildings = Net::ConvertEach(profile.buildings(), Net::ToBuilding),
                        .states = UnitStatesWrapper(Net::ToStates(profile.units()))};
    return record;
}

void DescribeAttacker(Turn& turn, const Ladder::Rival& rival, BattleLog::BattleParticipant& attacker) {
    const BattleDeck& deck = turn.content.ServerSettings().firstAttack.deck;
    const auto& army = turn.content.Get<ProfileState>(rival.army);
    attacker.set_nickname(rival.name);
    attacker.set_level(rival.level);
    attacker.set_race_id(turn.Settings().player->defaultRace.LinkedObjectId());
    attacker.mutable_avatar_id()->set_value(rival.avatarId);
    *attacker.mutable_rating() = Ladder::Describe(turn, rival).rating();
    // The deck only names the units; their levels and other state come from the rival's army, the
    // same source as in the replay. The gorlass follows as the last entry.
    for (const LinkToUnit& unit : deck.units) *attacker.add_units() = Net::ToProtobuf(army.GetUnitStateForLink(unit));
    *attacker.add_units() = Net::ToProtobuf(army.GetUnitStateForLink(deck.gorlass));
    for (const LinkToCard& card : deck.skills) attacker.add_abilities(card.LinkedObjectId());
}

}  // namespace

BattleRecord Welcome(Turn& turn, const std::string& replayPath) {
    auto& mail = *turn.Profile().add_post_messages()->mutable_mail();
    mail.set_id(turn.NewEntityId());
    mail.set_template_id(turn.Settings().inbox->welcomeMessage.LinkedObjectId());
    mail.set_timestamp(turn.now);

    const Ladder::Rival& rival = Ladder::RivalNamed(turn, turn.content.ServerSettings().firstAttack.rival);
    const BattleRecord record = RecordFirstAttack(turn, rival);
    BattleLog& log = *turn.Profile().add_post_messages()->mutable_battle_log();
    // The log carries the id of the recorded battle, which ties it to its replay.
    log.set_id(record.battleId);
    log.set_timestamp(turn.now);
    log.set_replay_url(replayPath);
    *log.mutable_rating() = turn.Rating();
    DescribeAttacker(turn, rival, *log.mutable_attacker());
    return record;
}

void CatchUp(Turn& turn) {
    // Logs in a state other than ALLOWED keep it. The end itself is already too late: with 3600
    // seconds for revenge, a log from 1000 expires at 4600.
    for (Client::PostMessage& post : *turn.Profile().mutable_post_messages()) {
        if (post.has_battle_log() && post.battle_log().revenge_state() == BattleLog::ALLOWED &&
            turn.now >= post.battle_log().timestamp() + turn.Settings().pvp->revengeExpirationInSeconds) {
            post.mutable_battle_log()->set_revenge_state(BattleLog::DENIED_AS_EXPIRED);
        }
    }
}

// Gives the log inside the profile, not a copy, so what a caller changes is changed for the
// player.
BattleLog& LogById(Turn& turn, uint64_t id) {
    for (Client::PostMessage& post : *turn.Profile().mutable_post_messages()) {
        if (post.has_battle_log() && post.battle_log().id() == id) return *post.mutable_battle_log();
    }
    throw Refusal("the player has no such log");
}

Client::OpenMailResponse Open(Turn& turn, const Client::OpenMailRequest& request) {
    // Mail and logs share the list, so the kind is checked before the id.
    const auto isIt = [&](const auto& post) { return post.has_mail() && post.mail().id() == request.mail_id(); };
    const Client::PostMessage* post = Find(turn.Profile().post_messages(), isIt, true);
    Require(post, "the player has no such mail");

    Client::OpenMailResponse answer;
    // Asking again is no error: the answer just has no drops. What has been opened is noted in
    // `turn.player`, as the mail itself has no mark for it here.
    if (std::ranges::count(turn.player.opened_mail(), request.mail_id()) > 0) return answer;
    turn.player.add_opened_mail(request.mail_id());
    const auto& mail = turn.content.Get<MailTemplate>(LinkToMailTemplate(post->mail().template_id()));
    Rewards::Grant(turn, mail.reward, *answer.mutable_drop_items());
    return answer;
}

}  // namespace Vorlen::DevServer::Mail
