#pragma once

#include "data/SharedData/DTO/InboxItem.h"
#include "engine/canvas/Graphics/Image.h"
#include "engine/canvas/Text/Text.h"
#include "engine/canvas/Widgets/ScrollRect.h"
#include "ui/Windows/Elements/ElementSet.h"

namespace Vorlen::UI {

/// The line of one mail in the list.
class MailMessagePreview final : public ElementBase, public IClickHandler {
public:
    Event<> OnClick;

    void Describe(Fields& fields) override;
    /// Hides itself for a mail whose template the content lacks.
    void SetUp(const MailMessage& mail, int newIndex);
    void SetSelected(bool selected) { selectionFrame->SetActive(selected); }

    const MailMessage& Message() const { return message; }
    int Index() const { return index; }

private:
    void OnUpdate() override;
    void OnPointerClick(const PointerEventData&) override { OnClick.Raise(); }

    Handle<Text> dateText;
    Handle<SceneObject> unreadIndicator;
    Handle<Text> titleText;
    Handle<Image> icon;
    Handle<SceneObject> selectionFrame;

    MailMessage message;
    int index = 0;
};

/// The player's mail, the newest first, of which one is selected.
class MailMessagePreviewList final : public ElementBase {
public:
    /// When the player taps one.
    Event<const MailMessagePreview*> OnMessageSelected;

    void Describe(Fields& fields) override;
    /// Takes them oldest first.
    void SetUp(const std::vector<std::shared_ptr<const MailMessage>>& mails);
    /// Selects the first unread mail, or else that of the index or the nearest before it. Null when none is listed.
    const MailMessagePreview* SelectFirstUnreadOr(int index);
    void ShowAsRead(uint64_t mailId);

private:
    void Select(const MailMessagePreview* selected);

    Handle<ScrollRect> scrollRect;
    Handle<ElementSet> elements;

    size_t itemsCount = 0;
};

}  // namespace Vorlen::UI
