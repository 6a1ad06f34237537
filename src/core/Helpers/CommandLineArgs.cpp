/*
 * Keeps the process's arguments in one list, which each lookup scans anew; the numeric lookups
 * parse what the text lookup finds. Until `Set` is called, they all find nothing.
 */
#include "core/Helpers/CommandLineArgs.h"

#include <charconv>
#include <utility>

#include "engine/base/Format.h"
#include "engine/base/Strings.h"

namespace Vorlen::inline Core::CommandLineArgs {

namespace {

std::vector<std::string> processArguments;

template <class Number>
std::optional<Number> TryGetNumber(Name name) {
    const std::string value = TryGetString(name).value_or("");
    std::string_view digits = Trim(value);
    if (digits.starts_with('+')) digits.remove_prefix(1);

    // Wider than the results, so that 70000 or -1 asked for as a `uint16_t` fails the range check
    // instead of wrapping.
    int64_t number = 0;
    const char* const last = digits.data() + digits.size();
    const auto [end, error] = std::from_chars(digits.data(), last, number);
    // An absent option arrives as empty text and fails here, as does a value with a tail such as
    // "80x".
    if (error != std::errc() || end != last || !std::in_range<Number>(number)) return std::nullopt;
    return static_cast<Number>(number);
}

}  // namespace

void Set(std::vector<std::string> arguments) {
    processArguments = std::move(arguments);
}

std::optional<std::string> TryGetString(Name name) {
    const std::string option = ToLower(Format("-{0}", name));
    // Stops before the last argument, which has no value after it. The first match wins.
    for (size_t index = 0; index + 1 < processArguments.size(); ++index) {
        if (ToLower(processArguments[index]) == option) return processArguments[index + 1];
    }
    return std::nullopt;
}

std::optional<uint16_t> TryGetUint16(Name name) {
    return TryGetNumber<uint16_t>(name);
}

std::optional<uint32_t> TryGetUint32(Name name) {
    return TryGetNumber<uint32_t>(name);
}

}  // namespace Vorlen::inline Core::CommandLineArgs
