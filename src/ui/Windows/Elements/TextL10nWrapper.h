#pragma once

#include "engine/canvas/Text/Text.h"
#include "ui/Helpers/Localized.h"

namespace Vorlen::UI {

/// Fills a label from a text key. Every text of the kit has one.
class TextL10nWrapper final : public Component {
public:
    void Describe(Fields& fields) override;

    /// The one on its own object, unless content names another.
    Text& TextLabel();

    void Localize(std::string_view key, const auto&... parameters) {
        TextLabel().SetText(Localized(key, parameters...));
    }

private:
    Handle<Text> textLabel;
};

}  // namespace Vorlen::UI
