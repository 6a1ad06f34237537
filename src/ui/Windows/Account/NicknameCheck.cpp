#include "ui/Windows/Account/NicknameCheck.h"

#include <algorithm>
#include <locale>

#include "engine/base/Strings.h"

namespace Vorlen::UI {

namespace {

/// Knows every script, whatever the device's language.
const std::ctype<wchar_t>& Alphabets() {
    static const std::locale unicode("C.UTF-8");
    return std::use_facet<std::ctype<wchar_t>>(unicode);
}

bool IsOfClass(char32_t character, std::ctype_base::mask characterClass) {
    return Alphabets().is(characterClass, static_cast<wchar_t>(character));
}

bool IsBlank(char32_t character) {
    return IsOfClass(character, std::ctype_base::space);
}

bool IsAllowedInName(char32_t character) {
    return character == U'_' || character == U' ' || IsOfClass(character, std::ctype_base::alnum);
}

std::u32string InLowerCase(std::string_view text) {
    std::u32string characters = DecodeUtf8(text);
    for (char32_t& each : characters) each = static_cast<char32_t>(Alphabets().tolower(static_cast<wchar_t>(each)));
    return characters;
}

}  // namespace

std::string_view FindNicknameError(std::string_view nickname, int minLength, const std::vector<std::string>& badWords) {
    const std::u32string name = InLowerCase(nickname);
    if (std::ranges::all_of(name, IsBlank)) return "#nick_name_illegal_chars";
    if (std::ssize(name) < minLength) return "#nick_name_too_short_error";
    if (!std::ranges::all_of(name, IsAllowedInName)) return "#nick_name_illegal_chars";
    if (std::ranges::any_of(badWords, [&](const std::string& word) { return HoldsWord(nickname, word); }))
        return "#nick_name_try_again_error";
    return {};
}

bool HoldsWord(std::string_view name, std::string_view word) {
    return InLowerCase(name).find(InLowerCase(ReplaceAll(word, " ", ""))) != std::u32string::npos;
}

}  // namespace Vorlen::UI
