#pragma once

#include <optional>
#include <string>

/// The way to the system's clipboard. What is pasted arrives as typed text.
namespace Vorlen::inline Engine::Clipboard {

void Copy(std::string text);

/// For the device: what has been copied since it last asked.
std::optional<std::string> TakeCopied();

}  // namespace Vorlen::inline Engine::Clipboard
