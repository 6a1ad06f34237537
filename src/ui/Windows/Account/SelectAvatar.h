#pragma once

#include "engine/canvas/Graphics/Image.h"
#include "engine/canvas/Text/Text.h"
#include "engine/canvas/Widgets/Button.h"
#include "ui/Windows/Answer.h"
#include "ui/Windows/Elements/ElementSet.h"

namespace Vorlen::UI {

struct SelectAvatarInitData {
    std::string header;  ///< A text, not a key.
    std::string selectedAvatar;
    std::vector<std::shared_ptr<const Sprite>> avatars;  ///< A picture's name is its id.
};

/// Lets the player pick one of the avatars.
class SelectAvatar final : public BaseWindowWith<SelectAvatarInitData> {
public:
    static const WindowType& Type();
    void Describe(Fields& fields) override;

    /// The avatar's id. Rejected when the player cancels.
    IPromise<std::string> Promise() { return answer.Promise(); }

private:
    void OnLoad() override;
    void OnShowing() override;
    void HandleEscapeButton() override { answer.Cancel(); }
    void OnWindowCoverClick() override { answer.Cancel(); }

    void Select(std::string avatarId);

    Handle<ElementSet> avatarsCollection;
    Handle<Text> headerText;
    Handle<Button> okButton;
    Handle<Button> cancelButton;

    Answer<std::string> answer{*this};
};

}  // namespace Vorlen::UI
