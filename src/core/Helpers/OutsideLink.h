#pragma once

#include <string>

#include "core/Promises/IPromise.h"

namespace Vorlen::inline Core::OutsideLink {

/// Shows a web page or composes a mail in another program. When the device has nothing to open it with, the player is
/// told so, with `shownAddress`, the address in the form that a person can use elsewhere; the promise settles once
/// that message is closed, or once the address is opened.
IPromise<> Open(const std::string& url, const std::string& shownAddress);

}  // namespace Vorlen::inline Core::OutsideLink
