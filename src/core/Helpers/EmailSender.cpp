/*
 * Builds a mailto link with an encoded subject and body, and passes it with the bare recipient to
 * `OutsideLink`, whose promise it returns.
 */
#include "core/Helpers/EmailSender.h"

#include <fmt/core.h>

#include "core/Helpers/OutsideLink.h"

namespace Vorlen::inline Core::EmailSender {

IPromise<> SendEmail(const std::string& recipient, std::string_view subject, std::string_view body) {
    return OutsideLink::Open(
        fmt::format("mailto:{}?subject={}&body={}", recipient, MyEscapeURL(subject), MyEscapeURL(body)), recipient);
}

std::string MyEscapeURL(std::string_view url) {
    std::string escaped;
    for (const char letter : url) {
        // `isalnum` must not get a negative value. Letters beyond ASCII are encoded byte by byte:
        // in UTF-8, é becomes %C3%A9.
        const auto byte = static_cast<unsigned char>(letter);
        const bool unreserved =
            byte < 0x80 && (std::isalnum(byte) || std::string_view("-._~").find(letter) != url.npos);
        escaped += unreserved ? std::string(1, letter) : fmt::format("%{:02X}", byte);
    }
    return escaped;
}

}  // namespace Vorlen::inline Core::EmailSender
