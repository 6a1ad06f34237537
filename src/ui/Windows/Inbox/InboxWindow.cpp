/*
 * Runs the inbox with its tabs for mail, attacks and defences. UpdateInbox copies the profile's
 * items into localInbox, and the tabs draw from these copies. ShowTab is the common path for the
 * first tab and for later changes: it refreshes the copies, remembers the tab, fills its list and
 * marks logs as read. Mails are instead read one by one through OpenMail. Clicks in the battle
 * lists lead to Replay or TakeRevenge, which both start a battle scene.
 */
#include "ui/Windows/Inbox/InboxWindow.h"

#include "battle/DiscreteBattle/BattleRecordCheck.h"
#include "core/Interfaces/IBundlesManager.h"
#include "core/Interfaces/ICommonUI.h"
#include "core/Interfaces/IConfigManager.h"
#include "core/Interfaces/IProfileInbox.h"
#include "core/Interfaces/IProfileManager.h"
#include "core/Interfaces/IScenario.h"
#include "core/Services.h"
#include "data/SharedData/Battle/BattleRecord.h"
#include "data/SharedData/Config/GameSettings.h"
#include "engine/scene/World.h"
#include "meta/BattleStartDataHelper.h"
#include "ui/Windows/Rating/PvpRatingTooltip.h"

namespace Vorlen::UI {

namespace {

/// Outlives the window, which every battle destroys.
std::optional<int>& LastActiveTabIndex() {
    struct Memory {
        std::optional<int> lastActiveTabIndex;
    };
    return World::Current().System<Memory>().lastActiveTabIndex;
}

// Copies by the actual type, since copying through the base would lose the derived fields. An item
// that is neither type makes the reference cast throw.
std::shared_ptr<InboxItem> CopyOf(const InboxItem& item) {
    if (const auto* log = dynamic_cast<const AttackLog*>(&item)) return std::make_shared<AttackLog>(*log);
    return std::make_shared<MailMessage>(dynamic_cast<const MailMessage&>(item));
}

void ReportFailedReplay() {
    Services::CommonUI().ShowMessage("#cant_download_replay_header", "#cant_download_replay_text");
}

}  // namespace

VORLEN_WINDOW(InboxWindow, .modes = {GameMode::Meta}, .visibility = NothingIsVisible);

void InboxWindow::MailTab::Describe(Fields& fields) {
    SectionTab::Describe(fields);
    fields.Required("section", section);
}

void InboxWindow::Describe(Fields& fields) {
    BaseWindow::Describe(fields);
    fields.Required("tabSelector", tabSelector);
    fields.Required("closeButton", closeButton);
    fields.Required("tabs", tabs);
    fields.Required("attackBattleLogList", attackBattleLogList);
    fields.Required("defenseBattleLogList", defenseBattleLogList);
    fields.Required("mailDrawersContainer", mailDrawersContainer);
    fields.Required("emptyMailBoxMessage", emptyMailBoxMessage);
    fields.Required("mailMessagesPreviewList", mailMessagesPreviewList);
    fields.Required("mailDrawer", mailDrawer);
}

void InboxWindow::OnLoad() {
    localInbox.Init(Services::ConfigManager().GameSettings()->inbox);
    tabSelector->Init(0, ShareTabs(tabs));
    mailMessagesPreviewList->OnMessageSelected.Add(this, &InboxWindow::OpenMail);
    attackBattleLogList->OnReplayClick.Add(this, &InboxWindow::Replay);
    defenseBattleLogList->OnReplayClick.Add(this, &InboxWindow::Replay);
    // Only the defence list offers a revenge; rows of the player's own attacks hide that button.
    defenseBattleLogList->OnRevengeClick.Add(this, &InboxWindow::TakeRevenge);
    closeButton->OnClick.Add(this, &InboxWindow::StackingHide);
}

void InboxWindow::OnShowing() {
    // Needed before the tab is chosen, because the choice asks localInbox for unread items.
    UpdateInbox();
    const int index = GetTabIndexToSelect();
    tabSelector->SelectedTab().Set(index);
    // Called directly, as the window isn't yet listening to the selector when the tab is set.
    ShowTab(index);

    // Only from now on: the selector has replayed its old tab already, which would have marked that one's logs read.
    whileShown += tabSelector->OnTimeToChangeContent.Add(this, [this](int next, const auto&) { ShowTab(next); });
    whileShown += Services::ProfileManager().Inbox().OnNewMessageReceived.Add(this, &InboxWindow::OnNewMessageReceived);
}

void InboxWindow::UpdateInbox() {
    // The profile hands over its items anew each time, so without clearing they would pile up as
    // duplicates.
    localInbox.Clear();
    for (const auto& item : Services::ProfileManager().Inbox().GetInboxItems()) localInbox.AddItem(CopyOf(*item));
    localInbox.Sort();
}

int InboxWindow::GetTabIndexToSelect() const {
    const auto firstOpenTab = [this](auto fits) -> std::optional<int> {
        // Returns the index of the first matching tab and skips those marked comingSoon.
        const auto found =
            std::ranges::find_if(tabs, [&](const MailTab& tab) { return !tab.comingSoon && fits(tab.section); });
        return found == tabs.end() ? std::nullopt : std::optional<int>(found - tabs.begin());
    };
    const auto unread = firstOpenTab([this](InboxSection section) { return localInbox.HasUnreadItems(section); });
    const auto mail = firstOpenTab([](InboxSection section) { return section == InboxSection::Mail; });
    // An unread section wins over the remembered tab, that one over mail, and index 0 is the last
    // resort. With tabs for mail, attacks and defences and tab 1 remembered, unread defence logs
    // give 2; with nothing unread the result is 1.
    return unread.value_or(LastActiveTabIndex().value_or(mail.value_or(0)));
}

void InboxWindow::ShowTab(int index) {
    UpdateInbox();
    PvpRatingTooltip::Instance().Hide();
    LastActiveTabIndex() = index;

    const InboxSection section = tabs.at(index).section;
    // Returns before MarkAllAsRead, so that opening the tab doesn't mark every mail as read.
    if (section == InboxSection::Mail) return ShowMailMessages();
    if (section == InboxSection::AttackLogs) attackBattleLogList->SetUp(localInbox.GetItems<AttackLog>(section));
    if (section == InboxSection::DefenseLogs) defenseBattleLogList->SetUp(localInbox.GetItems<AttackLog>(section));
    // Comes after the list is filled. The list shows copies, so they keep the read state they had
    // when the tab was opened.
    Services::ProfileManager().Inbox().MarkAllAsRead(section);
}

void InboxWindow::OnNewMessageReceived() {
    UpdateInbox();
    // Only the mail tab is redrawn at once. A battle list picks up new logs the next time its tab
    // is shown.
    if (tabs.at(tabSelector->SelectedTab().Value()).section == InboxSection::Mail) ShowMailMessages();
}

void InboxWindow::ShowMailMessages() {
    mailMessagesPreviewList->SetUp(localInbox.GetItems<MailMessage>(InboxSection::Mail));
    // The index of the mail opened last is the fallback selection. A null result is taken as an
    // empty mailbox, and the message for it replaces the list and the drawer.
    const MailMessagePreview* selected = mailMessagesPreviewList->SelectFirstUnreadOr(lastSelectedMessageIndex);
    mailMessagesPreviewList->GetObject().SetActive(selected != nullptr);
    mailDrawersContainer->SetActive(selected != nullptr);
    emptyMailBoxMessage->SetActive(selected == nullptr);
    if (selected) DrawMail(selected->Message());
}

void InboxWindow::DrawMail(const MailMessage& mail) {
    const auto mailTemplate = Services::BundlesManager().GetByLink<MailTemplate>(mail.templateLink);
    // The drawer is left as it was when the template can't be found.
    if (!mailTemplate) return Log::Error("Mail template nout found: {0}!", mail.templateLink);
    mailDrawer->GetObject().SetActive(true);
    mailDrawer->SetUp(*mailTemplate, mail);
}

void InboxWindow::OpenMail(const MailMessagePreview* preview) {
    // A copy, because the answer to Read comes later, when the preview may already show another
    // mail.
    const MailMessage mail = preview->Message();
    lastSelectedMessageIndex = preview->Index();
    DrawMail(mail);
    Services::ProfileManager().Inbox().Read(mail).Done(this, [this, mail](const std::vector<Drop>& drops) {
        const auto mailTemplate = Services::BundlesManager().GetByLink<MailTemplate>(mail.templateLink);
        // The loot box window needs both drops and a template that names a box. The preview is
        // marked as read in either case, but only once Read has succeeded.
        if (!drops.empty() && mailTemplate->rewardVisualLootbox.HasValue()) {
            Services::CommonUI().ShowOpenLootBoxWindow(drops, mailTemplate->rewardVisualLootbox);
        }
        mailMessagesPreviewList->ShowAsRead(mail.id);
    });
}

void InboxWindow::Replay(const AttackLog& log) {
    const auto play = [](const BattleRecord& record) {
        // A record can download well and still not be playable; the player then gets the same
        // message as for a failed download.
        if (!Battle::CanReplay(record)) return ReportFailedReplay();
        Services::Scenario().ReplayBattle(record);
    };
    Log::Info("trying to replay battle: {0}", log.replayUrl);
    Services::BundlesManager().DownloadJsonByURL<BattleRecord>(log.replayUrl).Done(this, play).Fail(this, [] {
        ReportFailedReplay();
    });
}

void InboxWindow::TakeRevenge(const AttackLog& log) {
    const AttackLog::Enemy& enemy = log.enemy;
    BattleStartData data = Meta::BattleStartDataHelper::GetBattleStartData_PVP(
        {.nickname = enemy.nickname, .rating = enemy.rating, .level = enemy.level, .avatarId = enemy.avatarId});
    // Ties the battle to the log it avenges. It must be set before the data is moved into the call
    // below.
    data.revengeBattleLogId = log.id;
    Meta::BattleStartDataHelper::TakePlayerArmyAndGoBattle(std::move(data));
}

}  // namespace Vorlen::UI
