/*
 * Keeps an inbox on the device, made of mail and defence logs from the server and attack logs
 * built here from finished battles. Received items pass through ReceiveItem, which keeps the read
 * mark, then stores, saves and announces them. Every change is saved to the local cache, and those
 * that can alter the unread badges refresh them afterwards. The player's rating is noted when a
 * PvP battle starts, for use in the log made at its end.
 */
#include "meta/ProfileManager/ProfileInbox.h"

#include "core/Interfaces/IBundlesManager.h"
#include "core/Interfaces/IConfigManager.h"
#include "core/Interfaces/ILocalCacheManager.h"
#include "core/Interfaces/INotificationBus.h"
#include "core/Interfaces/IProfileBattle.h"
#include "core/Interfaces/IProfileManager.h"
#include "core/Interfaces/IServerProfileAPI.h"
#include "data/SharedData/Config/GameSettings.h"
#include "data/SharedData/Config/MailTemplate.h"

namespace Vorlen::Meta {

void ProfileInbox::Init(IServerProfileAPI& server, IBundlesManager& bundles, IProfileManager& profile,
                        IConfigManager& config, ILocalCacheManager& localCache, INotificationBus& bus) {
    serverAPI = &server;
    bundlesManager = &bundles;
    profileManager = &profile;
    localCacheManager = &localCache;
    notificationBus = &bus;
    settings = config.GameSettings()->inbox;

    server.OnMailMessageUpdate.Add(this, &ProfileInbox::ReceiveMail);
    server.OnBattleLogUpdate.Add(this, &ProfileInbox::ReceiveDefenseLog);
    profile.Battle().OnBattleStarted.Add(this, &ProfileInbox::RememberRating);
    profile.Battle().OnBattleFinished.Add(this, &ProfileInbox::LogOwnAttack);
    profile.OnLocalUserChanged.Add(this, &ProfileInbox::ForgetLastPlayer);

    // The load replaces the whole object, so the settings must be handed over after it, and the
    // badges are computed last from the loaded items.
    localInbox = localCache.Load<Inbox>();
    localInbox.Init(settings);
    RefreshNotifications();
}

void ProfileInbox::ForgetLastPlayer() {
    localInbox.Clear();
    // Saving the empty inbox keeps the last player's messages from coming back with the next load.
    Save();
    RefreshNotifications();
}

void ProfileInbox::ReceiveMail(const MailMessage& mail) {
    const auto item = std::make_shared<MailMessage>(mail);
    if (!bundlesManager->GetByLink<MailTemplate>(mail.templateLink)) {
        // The fallback template makes its header and its text of two arguments.
        if (mail.arguments.size() < 2) {
            Log::Error(
                "Received a mail message from server without arguments with unknown template config: {0}. Ignoring...",
                mail.templateLink);
            return;
        }
        item->templateLink = settings->fallbackTemplate;
    }
    ReceiveItem(item);
}

void ProfileInbox::ReceiveDefenseLog(const AttackLog& log) {
    ratingBeforeBattle = log.rating;
    ReceiveItem(std::make_shared<AttackLog>(log));
}

void ProfileInbox::ReceiveItem(const std::shared_ptr<InboxItem>& item) {
    const auto held = localInbox.TryGet(item->id, item->section);
    // The mark of the copy already held is carried over, so a message that the server sends again
    // does not turn unread.
    item->read = held && held->read;
    const bool isNew = localInbox.AddItem(item);
    Save();
    if (isNew) OnNewMessageReceived.Raise(item);
    RefreshNotifications();
}

void ProfileInbox::RememberRating(const BattleStartData& battle) {
    if (battle.battleType == BattleType::PvP) ratingBeforeBattle = profileManager->PvPSummary().Value().userRating;
}

void ProfileInbox::LogOwnAttack(const BattleTotalData& battle) {
    if (battle.startData.battleType != BattleType::PvP) return;
    const BattleParticipantData& player = battle.startData.playerData;
    const PvpPlayer& enemy = battle.startData.enemyData.pvpEnemy;

    const auto log = std::make_shared<AttackLog>();
    // The player fought this battle, so the log needs no attention; being read, it leaves the
    // badges as they are and no refresh follows.
    log->read = true;
    log->section = InboxSection::AttackLogs;
    log->timestamp = serverAPI->ServerTime().Value();
    // Made from the time and the opponent's id, as the log is built here and not received: time
    // 1000 and enemy 7 give 1007.
    log->id = log->timestamp + enemy.id;
    log->ratingDelta = battle.endData.ratingDelta;
    log->rating = ratingBeforeBattle;
    log->enemy = {enemy.nickname, enemy.level, enemy.avatarId, profileManager->GetActiveRace(), enemy.rating};
    log->revengeState = AttackLog::State::IsMyAttack;
    log->victory = battle.endData.resultType == BattleResultType::Victory;
    for (const LinkToUnit& unit : player.battleDeck.units) {
        // Units without a state are left out, so this list can be shorter than the deck.
        if (const auto state = player.states.TryGetState(unit)) log->units.push_back(*state);
    }
    // Added last, and with a default state when none is found, so the final entry is always this
    // one.
    log->units.push_back(player.states.TryGetState(player.battleDeck.gorlass).value_or(UnitState()));
    log->cards = player.battleDeck.skills;

    localInbox.AddItem(log);
    Save();
}

int32_t ProfileInbox::GetAllUnreadMessagesCount(InboxSection exceptionsMask) const {
    return localInbox.GetUnreadMessagesCount(exceptionsMask);
}

void ProfileInbox::MarkAllAsRead(InboxSection section) {
    localInbox.MarkAllAsRead(section);
    Save();
    RefreshNotifications();
}

IPromise<std::vector<Drop>> ProfileInbox::Read(const InboxItem& inboxItem) {
    // Only unread mail has to be opened on the server; anything else resolves at once with no
    // drops.
    const bool mustOpen = !inboxItem.read && inboxItem.section == InboxSection::Mail;
    const auto opened = mustOpen ? serverAPI->OpenMail(inboxItem.id) : Deferred<std::vector<Drop>>::Resolved({});
    // id and section are copied because inboxItem may be gone when the reply comes. The mark is
    // set only on success, so mail whose opening failed stays unread.
    return opened.Done(this, [this, id = inboxItem.id, section = inboxItem.section] { MarkAsRead(id, section); });
}

void ProfileInbox::MarkAsRead(uint64_t id, InboxSection section) {
    localInbox.MarkAsRead(id, section);
    Save();
    RefreshNotifications();
}

void ProfileInbox::Save() {
    localCacheManager->Save(localInbox, true);
}

void ProfileInbox::RefreshNotifications() {
    notificationBus->Set(NotificationType::UnreadMailAvailable_DefenseLog,
                         localInbox.HasUnreadItems(InboxSection::DefenseLogs));
    notificationBus->Set(NotificationType::UnreadMailAvailable_Inbox, localInbox.HasUnreadItems(InboxSection::Mail));
}

}  // namespace Vorlen::Meta
