/*
 * Tests a nickname rule by rule and returns the text key of the first one it breaks.
 */
#include "ui/Windows/Account/NicknameCheck.h"

#include <algorithm>

#include "engine/base/Strings.h"

namespace Vorlen::UI {

namespace {

bool IsAllowedInName(char32_t character) {
    return character == U'_' || character == U' ' || IsLetterOrDigit(character);
}

}  // namespace

std::string_view FindNicknameError(std::string_view nickname, int minLength, const WordList& badWords) {
    // Decoded so that the length counts code points, not bytes.
    const std::u32string name = DecodeUtf8(nickname);
    // Also true for an empty name, which is thus not reported as too short.
    if (std::ranges::all_of(name, IsSpace)) return "#nick_name_illegal_chars";
    if (std::ssize(name) < minLength) return "#nick_name_too_short_error";
    if (!std::ranges::all_of(name, IsAllowedInName)) return "#nick_name_illegal_chars";
    if (badWords.AnyIn(nickname)) return "#nick_name_try_again_error";
    return {};
}

}  // namespace Vorlen::UI
