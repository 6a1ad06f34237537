/*
 * Lists mails as selectable lines, newest first, and keeps their age texts current. `SetUp` binds
 * one line to each mail; afterwards a tap moves the selection and raises `OnMessageSelected`.
 * Selecting from code goes through `SelectFirstUnreadOr`, which hands the line back instead of
 * raising the event.
 */
#include "ui/Windows/Inbox/MailMessagePreviewList.h"

#include "core/Interfaces/IBundlesManager.h"
#include "core/Services.h"
#include "ui/Windows/Inbox/MailMessageDrawer.h"
#include "ui/Windows/Text/TimePassedText.h"

namespace Vorlen::UI {

VORLEN_COMPONENT(MailMessagePreview);
VORLEN_COMPONENT(MailMessagePreviewList);

void MailMessagePreview::Describe(Fields& fields) {
    ElementBase::Describe(fields);
    fields.Required("dateText", dateText);
    fields.Required("unreadIndicator", unreadIndicator);
    fields.Required("titleText", titleText);
    fields.Required("icon", icon);
    fields.Required("selectionFrame", selectionFrame);
}

void MailMessagePreview::SetUp(const MailMessage& mail, int newIndex) {
    // Stored before the template lookup, so `Message` and `Index` are right even for a line that
    // then hides itself.
    message = mail;
    index = newIndex;
    const auto mailTemplate = Services::BundlesManager().GetByLink<MailTemplate>(mail.templateLink);
    if (!mailTemplate) return GetObject().SetActive(false);
    titleText->SetText(MailHeader(*mailTemplate, mail));
    icon->SetSprite(mailTemplate->icon);
    unreadIndicator->SetActive(!mail.read);
    dateText->SetText(TimePassedText::GetTimePassed(mail.timestamp));
}

void MailMessagePreview::OnUpdate() {
    dateText->SetText(TimePassedText::GetTimePassed(message.timestamp));
}

void MailMessagePreviewList::Describe(Fields& fields) {
    ElementBase::Describe(fields);
    fields.Required("scrollRect", scrollRect);
    fields.Required("elements", elements);
}

void MailMessagePreviewList::SetUp(const std::vector<std::shared_ptr<const MailMessage>>& mails) {
    elements->Init<MailMessagePreview>(mails.size(), [&](MailMessagePreview& preview, int index) {
        preview.SetUp(*mails.rbegin()[index], index);
        // A line that already served an earlier call would otherwise keep its old handler and
        // report one tap twice.
        preview.OnClick.RemoveAll(this);
        preview.OnClick.Add(this, [this, &preview] {
            Select(&preview);
            OnMessageSelected.Raise(&preview);
        });
    });
    // Scrolls only when the number of mails differs from the last call, so refreshing an equally
    // long list leaves the player's position alone.
    if (std::exchange(itemsCount, mails.size()) != mails.size()) scrollRect->SetVerticalNormalizedPosition(1);
}

const MailMessagePreview* MailMessagePreviewList::SelectFirstUnreadOr(int index) {
    const MailMessagePreview* chosen = nullptr;
    for (const auto* preview : elements->ActiveElements<MailMessagePreview>()) {
        const bool unread = !preview->Message().read;
        if (unread || !chosen || preview->Index() <= index) chosen = preview;
        if (unread) break;
    }
    Select(chosen);
    return chosen;
}

void MailMessagePreviewList::Select(const MailMessagePreview* selected) {
    for (auto* preview : elements->ActiveElements<MailMessagePreview>()) preview->SetSelected(preview == selected);
}

void MailMessagePreviewList::ShowAsRead(uint64_t mailId) {
    for (auto* preview : elements->ActiveElements<MailMessagePreview>()) {
        if (preview->Message().id != mailId) continue;
        // A copy, because `Message` gives only const access. `SetUp` does not touch the selection
        // frame, so a selected line stays selected.
        MailMessage mail = preview->Message();
        mail.read = true;
        preview->SetUp(mail, preview->Index());
    }
}

}  // namespace Vorlen::UI
