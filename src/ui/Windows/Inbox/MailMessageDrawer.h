#pragma once

#include "data/SharedData/Config/MailTemplate.h"
#include "data/SharedData/DTO/InboxItem.h"
#include "engine/canvas/Graphics/Image.h"
#include "engine/canvas/Text/Text.h"
#include "ui/Windows/Elements/ElementBase.h"
#include "ui/Windows/Rewards/RewardContent.h"

namespace Vorlen::UI {

/// A mail's heading and body, as markup. A mail with two arguments or more brings its own.
std::string MailHeader(const MailTemplate& mailTemplate, const MailMessage& message);
std::string MailBody(const MailTemplate& mailTemplate, const MailMessage& message);

/// The page of one mail.
class MailMessageDrawer : public ElementBase {
public:
    void Describe(Fields& fields) override;
    virtual void SetUp(const MailTemplate& mailTemplate, const MailMessage& message);

private:
    Handle<Text> headerText;  ///< Its parent is hidden for a mail without a heading.
    Handle<Image> headerImage;
    Handle<Text> messageText;
};

/// Also lists what the mail encloses.
class MailMessageWithRewardDrawer final : public MailMessageDrawer {
public:
    void Describe(Fields& fields) override;
    void SetUp(const MailTemplate& mailTemplate, const MailMessage& message) override;

private:
    Handle<RewardContent> rewardContent;
};

}  // namespace Vorlen::UI
