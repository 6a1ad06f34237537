#pragma once

#include <string>
#include <string_view>

namespace Vorlen::inline Core::EmailSender {

/// Opens the device's mail composer.
void SendEmail(std::string_view recipient, std::string_view subject, std::string_view body);

/// Percent-encodes a text, spaces included.
std::string MyEscapeURL(std::string_view url);

}  // namespace Vorlen::inline Core::EmailSender
