#include "ui/Windows/Elements/TextL10nWrapper.h"

namespace Vorlen::UI {

/// Fills the label on its object from a fixed `key`, once. Without a key it does nothing.
class TextL10nStandalone final : public Component {
public:
    void Describe(Fields& fields) override {
        Component::Describe(fields);
        fields.Add("key", localizationKey);
    }

private:
    void OnCreate() override {
        auto* label = GetComponent<Text>();
        // A label that starts inactive may have been filled by its window already.
        if (label && label->GetText().empty() && !localizationKey.empty()) label->SetText(Localized(localizationKey));
    }

    std::string localizationKey;
};

VORLEN_COMPONENT(TextL10nStandalone);
VORLEN_COMPONENT(TextL10nWrapper);

void TextL10nWrapper::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("textLabel", textLabel);
}

Text& TextL10nWrapper::TextLabel() {
    if (!textLabel) textLabel = GetComponent<Text>();
    return *textLabel;
}

}  // namespace Vorlen::UI
