/*
 * Fills the page of one mail from its template and the message itself. Heading and body are chosen
 * by two free functions, of which the preview list also uses the one for the heading, so a line
 * and its page agree. The variant with a reward runs the plain page's set-up first and then fills
 * its own part.
 */
#include "ui/Windows/Inbox/MailMessageDrawer.h"

#include "engine/canvas/Text/Markup.h"
#include "ui/Helpers/Localized.h"

namespace Vorlen::UI {

namespace {

// Both texts or neither: argument 0 is the heading and argument 1 the body, so a mail with a
// single argument still takes both from the template.
bool BringsOwnTexts(const MailMessage& message) {
    return message.arguments.size() >= 2;
}

}  // namespace

std::string MailHeader(const MailTemplate& mailTemplate, const MailMessage& message) {
    // The result is markup, so text from the message goes through `Markup::Literal`, while the
    // template supplies a localization key.
    return BringsOwnTexts(message) ? Markup::Literal(message.arguments[0]) : Localized(mailTemplate.headerKey);
}

std::string MailBody(const MailTemplate& mailTemplate, const MailMessage& message) {
    return BringsOwnTexts(message) ? Markup::Literal(message.arguments[1]) : Localized(mailTemplate.messageKey);
}

VORLEN_COMPONENT(MailMessageDrawer);
VORLEN_COMPONENT(MailMessageWithRewardDrawer);

void MailMessageDrawer::Describe(Fields& fields) {
    ElementBase::Describe(fields);
    fields.Required("headerText", headerText);
    fields.Required("headerImage", headerImage);
    fields.Required("messageText", messageText);
}

void MailMessageDrawer::SetUp(const MailTemplate& mailTemplate, const MailMessage& message) {
    headerText->GetObject().Parent()->SetActive(mailTemplate.displayBodyHeader);
    headerText->SetText(MailHeader(mailTemplate, message));
    messageText->SetText(MailBody(mailTemplate, message));
    headerImage->GetObject().SetActive(mailTemplate.headerImage != nullptr);
    headerImage->SetSprite(mailTemplate.headerImage);
}

void MailMessageWithRewardDrawer::Describe(Fields& fields) {
    MailMessageDrawer::Describe(fields);
    fields.Required("rewardContent", rewardContent);
}

void MailMessageWithRewardDrawer::SetUp(const MailTemplate& mailTemplate, const MailMessage& message) {
    MailMessageDrawer::SetUp(mailTemplate, message);
    // An empty reward hides the whole block, so a mail without one looks like a plain page.
    rewardContent->GetObject().SetActive(!mailTemplate.reward.IsEmpty());
    rewardContent->SetUp(mailTemplate.reward);
}

}  // namespace Vorlen::UI
