/*
 * Keeps the latest copied text until it is taken once; a newer copy replaces one still waiting.
 */
#include "engine/input/Clipboard.h"

#include <utility>

namespace Vorlen::inline Engine::Clipboard {

namespace {

std::optional<std::string> copied;

}  // namespace

void Copy(std::string text) {
    copied = std::move(text);
}

std::optional<std::string> TakeCopied() {
    return std::exchange(copied, std::nullopt);
}

}  // namespace Vorlen::inline Engine::Clipboard
