#include "engine/canvas/Text/Markup.h"

#include "engine/base/Strings.h"

namespace Vorlen::inline Engine {

namespace {

/// The bytes of at least that many characters, or all, cut between two characters.
std::string_view PrefixOf(std::string_view text, size_t characters) {
    constexpr size_t LongestCharacter = 4;
    size_t end = characters * LongestCharacter;
    if (end >= text.size()) return text;
    const auto continues = [&] { return (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80; };
    for (size_t back = 1; back < LongestCharacter && continues(); ++back) --end;
    return text.substr(0, end);
}

class Parser {
public:
    StyledText Parse(std::string_view text) {
        size_t at = 0;
        size_t nextClose = 0;  // No '>' lies from `at` to there, so that no stretch of the text is searched twice.
        // One character more than is shown tells that the text goes on.
        while (at < text.size() && result.characters.size() <= Markup::MaxCharacters) {
            if (text[at] == '<') {
                if (nextClose <= at) nextClose = std::min(text.find('>', at), text.size());
                if (nextClose < text.size() && ReadTag(text.substr(at + 1, nextClose - at - 1))) {
                    at = nextClose + 1;
                    continue;
                }
            }
            const std::string_view plain = Prefix(text.substr(at, text.find('<', at + 1) - at));
            for (const char32_t code : DecodeUtf8(plain)) Append(code);
            at += plain.size();
        }
        if (result.characters.size() > Markup::MaxCharacters) {
            result.characters.resize(Markup::MaxCharacters);
            Append(U'\u2026');
        }
        return std::move(result);
    }

private:
    /// Enough of the plain text to fill the characters that are left.
    std::string_view Prefix(std::string_view plain) const {
        return PrefixOf(plain, Markup::MaxCharacters + 1 - result.characters.size());
    }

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
    // What could never be shown is not kept either.
    return ReplaceAll(PrefixOf(text, MaxCharacters + 1), "<", "<lt>");
}

}  // namespace Vorlen::inline Engine
