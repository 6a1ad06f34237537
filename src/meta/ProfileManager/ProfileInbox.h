/*
 * Declares the component that holds the player's Inbox and serves it through IProfileInbox. Init()
 * hands it the services it works with, and the item list is read straight from the local copy. The
 * private methods take in mail, attack logs and battle data, and deal with read marks, saving and
 * notifications.
 */
#pragma once

#include "core/Interfaces/IProfileInbox.h"
#include "data/SharedData/DTO/Inbox.h"
#include "engine/scene/Component.h"

namespace Vorlen::inline Data {
// Passed by reference here, so the declarations are enough and this header need not pull in the
// battle data.
struct BattleStartData;
struct BattleTotalData;
}  // namespace Vorlen::inline Data

namespace Vorlen::inline Core {
class IBundlesManager;
class IConfigManager;
class ILocalCacheManager;
class INotificationBus;
class IProfileManager;
class IServerProfileAPI;
}  // namespace Vorlen::inline Core

namespace Vorlen::Meta {

/// Keeps the inbox on the device: what the server sends, and a log of each of the player's own ladder attacks.
class ProfileInbox final : public Component, public IProfileInbox {
public:
    // No pointer to config is kept as a member, unlike the other services.
    void Init(IServerProfileAPI& server, IBundlesManager& bundles, IProfileManager& profile, IConfigManager& config,
              ILocalCacheManager& localCache, INotificationBus& bus);

    std::vector<std::shared_ptr<const InboxItem>> GetInboxItems() const override { return localInbox.GetItems(); }
    int32_t GetAllUnreadMessagesCount(InboxSection exceptionsMask) const override;
    void MarkAllAsRead(InboxSection section) override;
    IPromise<std::vector<Drop>> Read(const InboxItem& inboxItem) override;

private:
    void ForgetLastPlayer();
    void ReceiveMail(const MailMessage& mail);
    void ReceiveDefenseLog(const AttackLog& log);
    void ReceiveItem(const std::shared_ptr<InboxItem>& item);
    void RememberRating(const BattleStartData& battle);
    void LogOwnAttack(const BattleTotalData& battle);

    void MarkAsRead(uint64_t id, InboxSection section);
    void Save();
    void RefreshNotifications();

    // Borrowed, not owned, and null until Init(), so the services must outlive this component.
    IServerProfileAPI* serverAPI = nullptr;
    IBundlesManager* bundlesManager = nullptr;
    IProfileManager* profileManager = nullptr;
    ILocalCacheManager* localCacheManager = nullptr;
    INotificationBus* notificationBus = nullptr;
    std::shared_ptr<const GameSettingsInbox> settings;

    Inbox localInbox;
    PvpRating ratingBeforeBattle;
};

}  // namespace Vorlen::Meta
