#pragma once

#include <string>
#include <string_view>

#include "core/Promises/IPromise.h"

namespace Vorlen::inline Core::EmailSender {

/// Opens the device's mail composer; without one, the player is shown the recipient, as `OutsideLink::Open` does.
IPromise<> SendEmail(const std::string& recipient, std::string_view subject, std::string_view body);

/// Percent-encodes a text, spaces included.
std::string MyEscapeURL(std::string_view url);

}  // namespace Vorlen::inline Core::EmailSender
