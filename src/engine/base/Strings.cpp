/*
 * Cuts, replaces and converts UTF-8 text. Split, Trim and ReplaceAll work on bytes; what needs
 * whole characters goes through DecodeUtf8 first, and Shortened comes back through EncodeUtf8.
 * Character classes and Unicode lower case come from one fixed locale, loaded on first use.
 */
#include "engine/base/Strings.h"

#include <bit>
#include <locale>

namespace Vorlen::inline Engine {

namespace {

// The locale is static because the facet lives only as long as a locale holds it.
const std::ctype<wchar_t>& Alphabets() {
    static const std::locale unicode("C.UTF-8");
    return std::use_facet<std::ctype<wchar_t>>(unicode);
}

bool IsOfClass(char32_t character, std::ctype_base::mask characterClass) {
    return Alphabets().is(characterClass, static_cast<wchar_t>(character));
}

}  // namespace

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    // The pieces are views into the caller's text, which must outlive them. "a,b," gives "a", "b"
    // and, after the loop, an empty last piece.
    for (size_t end; (end = text.find(separator)) != text.npos; text.remove_prefix(end + 1)) {
        pieces.push_back(text.substr(0, end));
    }
    pieces.push_back(text);
    return pieces;
}

std::string_view Trim(std::string_view text) {
    constexpr std::string_view blanks = " \t\r\n";
    const size_t first = text.find_first_not_of(blanks);
    return first == text.npos ? std::string_view() : text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // An empty `from` would match at 0 for ever, so it leaves the text as it is. Replaced text
    // isn't searched again: "aa" to "b" turns "aaa" into "ba".
    for (size_t at; !from.empty() && (at = text.find(from)) != text.npos; text.remove_prefix(at + from.size())) {
        result.append(text.substr(0, at)).append(to);
    }
    return result.append(text);
}

std::string ToLower(std::string_view text) {
    std::string result(text);
    for (char& letter : result) {
        if (letter >= 'A' && letter <= 'Z') letter += 'a' - 'A';
    }
    return result;
}

std::string ToUpper(std::string_view text) {
    std::string result(text);
    for (char& letter : result) {
        if (letter >= 'a' && letter <= 'z') letter -= 'a' - 'A';
    }
    return result;
}

std::u32string DecodeUtf8(std::string_view text) {
    // The least character that needs each length; a smaller one is an overlong form and reads as
    // damaged.
    constexpr char32_t smallestOfLength[] = {0, 0, 0x80, 0x800, 0x10000};
    std::u32string characters;
    for (size_t at = 0; at < text.size();) {
        const auto lead = static_cast<unsigned char>(text[at++]);
        // The leading ones give the sequence's length: 0xC3 has two and carries 3, 0xA9 after it
        // carries 0x29, and 3 << 6 | 0x29 makes 0xE9. A stray trailing byte has one, which is
        // never whole.
        const int length = std::countl_one(lead);
        if (length == 0) {
            characters += lead;
            continue;
        }
        char32_t character = lead & (0x7F >> length);
        int read = 1;
        for (; read < length && at < text.size() && (text[at] & 0xC0) == 0x80; ++read) {
            character = character << 6 | (text[at++] & 0x3F);
        }
        const bool whole = length >= 2 && length <= 4 && read == length;
        const bool surrogate = character >= 0xD800 && character <= 0xDFFF;
        // `whole` has to be tested before the table is read: a lead byte of 0xFF has length 8,
        // past its end.
        const bool valid = whole && !surrogate && character >= smallestOfLength[length] && character <= 0x10FFFF;
        characters += valid ? character : U'\uFFFD';
    }
    return characters;
}

std::string EncodeUtf8(std::u32string_view characters) {
    std::string text;
    for (const char32_t character : characters) {
        const int trailing = (character >= 0x80) + (character >= 0x800) + (character >= 0x10000);
        // The low byte of the shifted mask marks the lead: 0xFF80 >> 1 is 0x7FC0, so 0xE9 starts
        // with 0xC0 | 3 = 0xC3.
        const int marker = trailing == 0 ? 0 : 0xFF80 >> trailing;
        text += static_cast<char>(marker | character >> 6 * trailing);
        for (int left = trailing - 1; left >= 0; --left)
            text += static_cast<char>(0x80 | (character >> 6 * left & 0x3F));
    }
    return text;
}

bool IsLetter(char32_t character) {
    return IsOfClass(character, std::ctype_base::alpha);
}

bool IsLetterOrDigit(char32_t character) {
    return IsOfClass(character, std::ctype_base::alnum);
}

bool IsSpace(char32_t character) {
    return IsOfClass(character, std::ctype_base::space);
}

std::u32string InLowerCase(std::string_view text) {
    std::u32string characters = DecodeUtf8(text);
    for (char32_t& each : characters) each = static_cast<char32_t>(Alphabets().tolower(static_cast<wchar_t>(each)));
    return characters;
}

std::string Shortened(std::string_view text, size_t characters) {
    constexpr size_t LongestCharacter = 4;
    // Enough bytes for one character more than is kept, which tells that the text goes on.
    std::u32string kept = DecodeUtf8(text.substr(0, (characters + 1) * LongestCharacter));
    // To keep 5 characters, up to 24 bytes are decoded. A character cut in two at their end lies
    // beyond the fifth, so resize drops it.
    if (kept.size() <= characters) return std::string(text);
    kept.resize(characters);
    return EncodeUtf8(kept + U'\u2026');
}

}  // namespace Vorlen::inline Engine
