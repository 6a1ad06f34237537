#include "engine/canvas/Text/Markup.h"

#include "engine/base/Strings.h"

namespace Vorlen::inline Engine {

namespace {

class Parser {
public:
    StyledText Parse(std::string_view text) {
        while (!text.empty()) {
            const size_t close = text.starts_with('<') ? text.find('>') : std::string_view::npos;
            if (close != std::string_view::npos && ReadTag(text.substr(1, close - 1))) {
                text.remove_prefix(close + 1);
                continue;
            }
            const std::string_view plain = text.substr(0, text.find('<', 1));
            for (const char32_t code : DecodeUtf8(plain)) Append(code);
            text.remove_prefix(plain.size());
        }
        return std::move(result);
    }

private:
    /// False for what is no tag.
    bool ReadTag(std::string_view tag) {
        if (tag == "lt") {
            Append('<');
        } else if (tag == "b" || tag == "/b") {
            boldDepth = std::max(0, boldDepth + (tag == "b" ? 1 : -1));
        } else if (const auto color = tag.starts_with("color=") ? Color::Parse(ValueOf(tag)) : std::nullopt) {
            colors.push_back(*color);
        } else if (tag == "/color") {
            if (!colors.empty()) colors.pop_back();
        } else if (tag.starts_with("link=")) {
            link = static_cast<int>(result.links.size());
            result.links.emplace_back(ValueOf(tag));
        } else if (tag == "/link") {
            link = -1;
        } else {
            return false;
        }
        return true;
    }

    static std::string_view ValueOf(std::string_view tag) {
        const std::string_view value = tag.substr(tag.find('=') + 1);
        const bool quoted = value.size() >= 2 && value.starts_with('"') && value.ends_with('"');
        return quoted ? value.substr(1, value.size() - 2) : value;
    }

    void Append(char32_t code) {
        if (code == '\r') return;
        result.characters.push_back({code == '\t' ? U' ' : code, boldDepth > 0,
                                     colors.empty() ? std::nullopt : std::optional(colors.back()), link});
    }

    StyledText result;
    int boldDepth = 0;
    std::vector<Color> colors;
    int link = -1;
};

}  // namespace

StyledText Markup::Parse(std::string_view text) {
    return Parser().Parse(text);
}

std::string Markup::Literal(std::string_view text) {
    return ReplaceAll(text, "<", "<lt>");
}

}  // namespace Vorlen::inline Engine
