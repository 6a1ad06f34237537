/*
 * Writes an address into one buffer: Begin discards what an earlier address left there, and each
 * AppendParameter then adds an encoded key and value.
 */
#include "services/RestAPI/UrlQuerryBuilder.h"

#include <fmt/core.h>
#include <utility>

namespace Vorlen::Platform {

UrlQuerryBuilder& UrlQuerryBuilder::Begin(std::string_view url) {
    buffer.assign(url).append("?");
    hasParameters = false;
    return *this;
}

UrlQuerryBuilder& UrlQuerryBuilder::AppendParameter(std::string_view key, std::string_view value) {
    if (std::exchange(hasParameters, true)) buffer += '&';
    AppendEncoded(key);
    buffer += '=';
    AppendEncoded(value);
    return *this;
}

void UrlQuerryBuilder::AppendEncoded(std::string_view text) {
    // Works on bytes, not characters: "a b" becomes "a%20b", and a UTF-8 character outside ASCII
    // takes one escape for each of its bytes.
    for (const unsigned char byte : text) {
        const bool unreserved = (byte < 0x80 && std::isalnum(byte)) || std::string_view("-._~").find(byte) != text.npos;
        buffer += unreserved ? std::string(1, byte) : fmt::format("%{:02X}", byte);
    }
}

}  // namespace Vorlen::Platform
