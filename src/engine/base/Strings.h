#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Vorlen::inline Engine {

/// Keeps empty pieces, so there is always at least one.
std::vector<std::string_view> Split(std::string_view text, char separator);
std::string_view Trim(std::string_view text);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

/// These two change ASCII letters only.
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);

/// A damaged sequence reads as U+FFFD.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view characters);
/// These know every script, whatever the device's language.
bool IsLetter(char32_t character);
bool IsLetterOrDigit(char32_t character);
bool IsSpace(char32_t character);
std::u32string InLowerCase(std::string_view text);

/// The text, or its first `characters` characters and an ellipsis.
std::string Shortened(std::string_view text, size_t characters);

}  // namespace Vorlen::inline Engine
