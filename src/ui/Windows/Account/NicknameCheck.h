#pragma once

#include <string>
#include <vector>

namespace Vorlen::UI {

/// The key of the text that says what is wrong with a nickname; empty for a good one. It may hold digits, letters of
/// any script, underscores and spaces, and none of the bad words, whatever their case and the spaces in them.
std::string_view FindNicknameError(std::string_view nickname, int minLength, const std::vector<std::string>& badWords);

/// Whether the word occurs in the name, whatever their case and the spaces in the word.
bool HoldsWord(std::string_view name, std::string_view word);

}  // namespace Vorlen::UI
