#pragma once

#include "data/WordList/WordList.h"

namespace Vorlen::UI {

/// The key of the text that says what is wrong with a nickname; empty for a good one. It may hold digits, letters of
/// any script, underscores and spaces, and none of the bad words.
std::string_view FindNicknameError(std::string_view nickname, int minLength, const WordList& badWords);

}  // namespace Vorlen::UI
