/*
 * Declares a tabbed window that holds two battle log lists and a mail section made of a preview
 * list and a page for one mail. The preview list reports taps through an event whose argument type
 * matches the parameter of `OpenMail`.
 */
#pragma once

#include "data/SharedData/DTO/Inbox.h"
#include "engine/canvas/Widgets/Button.h"
#include "ui/Windows/BaseWindow.h"
#include "ui/Windows/Controls/SectionTab.h"
#include "ui/Windows/Controls/TabSelector.h"
#include "ui/Windows/Inbox/BattleLogList.h"
#include "ui/Windows/Inbox/MailMessageDrawer.h"
#include "ui/Windows/Inbox/MailMessagePreviewList.h"

namespace Vorlen::UI {

/// The player's own attacks, the attacks on the fort, and the mail.
class InboxWindow final : public BaseWindow {
public:
    static const WindowType& Type();
    void Describe(Fields& fields) override;

private:
    struct MailTab : SectionTab {
        InboxSection section{};

        void Describe(Fields& fields);
    };

    void OnLoad() override;
    void OnShowing() override;

    void UpdateInbox();
    int GetTabIndexToSelect() const;
    void ShowTab(int index);
    void OnNewMessageReceived();

    void ShowMailMessages();
    void DrawMail(const MailMessage& mail);
    // `SelectFirstUnreadOr` returns this same pointer type, and there null means that no mail is
    // listed.
    void OpenMail(const MailMessagePreview* preview);

    void Replay(const AttackLog& log);
    void TakeRevenge(const AttackLog& log);

    Handle<TabSelector> tabSelector;
    Handle<Button> closeButton;
    std::vector<MailTab> tabs;
    Handle<BattleLogList> attackBattleLogList;
    Handle<BattleLogList> defenseBattleLogList;
    Handle<SceneObject> mailDrawersContainer;
    Handle<SceneObject> emptyMailBoxMessage;
    Handle<MailMessagePreviewList> mailMessagesPreviewList;
    // Typed as the base page, so it can also hold a `MailMessageWithRewardDrawer`, whose override
    // of `SetUp` adds the reward.
    Handle<MailMessageDrawer> mailDrawer;

    Inbox localInbox;  ///< Copies of the profile's entries, in the order to show them.
    int lastSelectedMessageIndex = 0;
};

}  // namespace Vorlen::UI
