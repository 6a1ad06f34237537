#include "core/Helpers/EmailSender.h"

#include <fmt/core.h>

#include "engine/device/Device.h"

namespace Vorlen::inline Core::EmailSender {

void SendEmail(std::string_view recipient, std::string_view subject, std::string_view body) {
    Device::OpenUrl(fmt::format("mailto:{}?subject={}&body={}", recipient, MyEscapeURL(subject), MyEscapeURL(body)));
}

std::string MyEscapeURL(std::string_view url) {
    std::string escaped;
    for (const char letter : url) {
        const auto byte = static_cast<unsigned char>(letter);
        const bool unreserved =
            byte < 0x80 && (std::isalnum(byte) || std::string_view("-._~").find(letter) != url.npos);
        escaped += unreserved ? std::string(1, letter) : fmt::format("%{:02X}", byte);
    }
    return escaped;
}

}  // namespace Vorlen::inline Core::EmailSender
