
/*
 * Tests the inbox, which merges mail pushed by the server with what the device remembers, and the
 * attack logs that the device writes itself. Calling Start() again within a test builds on the
 * same local storage, which shows what survives a restart. The fixture begins with a damaged
 * stored inbox, so the tests also rely on recovery from it.
 */
#include "core/Interfaces/IProfileBattle.h"
#include "core/Interfaces/IProfileInbox.h"
#include "data/SharedData/Config/MailTemplate.h"
#include "data/SharedData/DTO/Inbox.h"
#include "meta/support/ProfileTest.h"

namespace Vorlen::Testing {

namespace {

class ProfileMail : public ProfileTest {
protected:
    ProfileMail() {
        bundles.Put(LinkToMailTemplate("welcome"), MailTemplate());
        settings.inbox =
            std::make_shared<GameSettingsInbox>(GameSettingsInbox{.fallbackTemplate = LinkToMailTemplate("plain")});
        Damage<Data::Inbox>();
        Start();
    }

    IProfileInbox& Inbox() { return profile->Inbox(); }

    template <class T>
    std::shared_ptr<const T> Only() {
        // The expectation doesn't stop the test, so at() is there to throw on an empty inbox. The
        // cast gives null for an item of another type.
        EXPECT_EQ(Inbox().GetInboxItems().size(), 1u);
        return std::dynamic_pointer_cast<const T>(Inbox().GetInboxItems().at(0));
    }

    void PushMail(uint64_t id, const char* templateId, std::vector<std::string> arguments = {}) {
        MailMessage mail;
        // The server's flag is set to read on purpose: the unread badge still lights up, because
        // the device's own record decides.
        mail.read = true;
        mail.section = InboxSection::Mail;
        mail.id = id;
        mail.templateLink = LinkToMailTemplate(templateId);
        mail.arguments = std::move(arguments);
        server.OnMailMessageUpdate.Raise(mail);
    }
};

TEST_F(ProfileMail, AMailIsOpenedOnceAndStaysReadOnTheDevice) {
    PushMail(5, "welcome");
    const auto mail = Only<MailMessage>();
    const auto refused = Inbox().Read(*mail);
    server.Refuse();
    EXPECT_TRUE(refused.IsRejected() && Badge("UnreadMailAvailable_Inbox"));

    // The item itself is marked before the promise resolves, so the callback already sees true
    // through the pointer taken earlier.
    Inbox().Read(*mail).Done(this,
                             [&](const Drops& drops) { heard.push_back(Format("{0} {1}", drops.size(), mail->read)); });
    EXPECT_THAT(server.Pending(), ElementsAre("OpenMail 5"));
    server.Answer(Drops(2));
    // A mail that has been opened resolves at once, without a request.
    EXPECT_TRUE(Inbox().Read(*mail).IsResolved());

    Start();
    Listen(Inbox().OnNewMessageReceived, "new");
    // The stored record makes the repeated mail 5 old and read; mail 6 is the one that is
    // announced.
    PushMail(5, "welcome");
    EXPECT_FALSE(Badge("UnreadMailAvailable_Inbox"));
    PushMail(6, "welcome");
    EXPECT_THAT(heard, ElementsAre("2 true", "new"));
    EXPECT_EQ(Inbox().GetAllUnreadMessagesCount(InboxSection::DefenseLogs), 1);
}

TEST_F(ProfileMail, AnUnknownTemplateNeedsTwoArguments) {
    PushMail(1, "lost", {"header"});
    EXPECT_EQ(log.Take("unknown template config: lost. Ignoring..."), 1);
    // With a header and a text the mail can be shown through the fallback template; with a header
    // alone it is dropped.
    PushMail(2, "lost", {"header", "text"});
    EXPECT_EQ(Only<MailMessage>()->templateLink, LinkToMailTemplate("plain"));
}

TEST_F(ProfileMail, OnlyALadderBattleLeavesAnAttackLog) {
    const UnitState tank(LinkToUnit("tank"), 4, 0);
    BattleStartData start{.battleType = BattleType::PvPReplay,
                          .playerData = {.states = UnitStatesWrapper({tank}),
                                         .battleDeck = {LinkToUnit("hero"), {LinkToUnit("gone"), tank.linkToUnit}}},
                          .enemyData = {.pvpEnemy = {7, "Bea"}}};
    profile->Battle().FinishBattleLocally({start});

    start.battleType = BattleType::PvP;
    server.time.Set(1000);
    // The rating of 50 known before the battle goes into the log, not the 62 that arrives while
    // the report is pending.
    server.OnPvPSummaryUpdate.Raise({{50}});
    profile->Battle().RegisterBattle(start);
    server.Answer(BattleArguments());
    profile->Battle().FinishBattle({start, {}, {.resultType = BattleResultType::Victory}});
    server.OnPvPSummaryUpdate.Raise({{62}});
    server.Answer(BattleResult{.ratingDelta = 12});

    Start();
    const auto attack = Only<AttackLog>();
    // The id 1007 is the server time 1000 plus the opponent's id 7.
    EXPECT_EQ(std::tuple(attack->id, attack->rating.total, attack->ratingDelta, attack->enemy.nickname),
              std::tuple(1007u, 50, 12, "Bea"));
    EXPECT_TRUE(attack->read && attack->victory && attack->revengeState == AttackLog::State::IsMyAttack);
    // The deck's missing unit leaves an empty state, placed after the tank though the deck lists
    // it first. The hero is left out.
    EXPECT_THAT(attack->units, ElementsAre(tank, UnitState()));
}

}  // namespace

}  // namespace Vorlen::Testing
