#pragma once

#include "core/Promises/Deferred.h"
#include "engine/canvas/Text/Text.h"
#include "engine/canvas/Widgets/Button.h"

namespace Vorlen::UI {

/// Shows an error over all windows. After its action button it shows that something is being done, until it is hidden.
class ErrorMessagePanel final : public Component {
public:
    void Describe(Fields& fields) override;

    /// Resolves with true for the action button, and is rejected by the next `Show`. Without a `cancelButtonText` there
    /// is no cancel button.
    IPromise<bool> Show(const std::string& message, const std::string& actionText, const std::string& newProcessMessage,
                        const std::string& cancelButtonText);
    void Hide() { GetObject().SetActive(false); }

private:
    void OnCreate() override;
    void OnUpdate() override;

    void Respond(bool action);

    Handle<Button> actionButton;
    Handle<Button> cancelButton;
    Handle<SceneObject> processIcon;
    Handle<Text> messageText;
    Handle<Text> buttonActionText;
    Handle<Text> cancelText;

    Deferred<bool> deferred;
    std::string processMessage;
};

}  // namespace Vorlen::UI
