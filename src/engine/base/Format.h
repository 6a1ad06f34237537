#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/base/Enum.h"

namespace Vorlen::inline Engine {

/// The shortest text that reads back as the same number.
std::string ToText(float value);
std::string ToText(double value);

/// How a value appears in a message: an enumeration by its name, a record by its `ToString`, a vector as "(1, 2)",
/// a path as it is written.
template <class T>
std::string ToText(const T& value) {
    if constexpr (std::is_convertible_v<const T&, std::string_view>) {
        return std::string(std::string_view(value));
    } else if constexpr (std::is_same_v<T, bool>) {
        return value ? "true" : "false";
    } else if constexpr (std::is_integral_v<T>) {
        return std::to_string(value);
    } else if constexpr (NamedEnum<T>) {
        return EnumName(value);
    } else if constexpr (requires { value.ToString(); }) {
        return value.ToString();
    } else if constexpr (requires { value.x; }) {
        std::string text = "(" + ToText(value[0]);
        for (int index = 1; index < T::length(); ++index) text += ", " + ToText(value[index]);
        return text + ")";
    } else {
        return value.string();
    }
}

/// Fills "{0}", "{1}" and so on; "{{" and "}}" are single braces. A number can be given a pattern of zeros: "{0:00}"
/// pads it and "{0:0.00}" fixes its decimals. Anything else, a stray brace too, is left as it stands.
std::string FormatTexts(std::string_view pattern, std::span<const std::string> arguments);

/// The same, but a stray brace, or a placeholder without an argument or with another pattern, gives nothing.
std::optional<std::string> TryFormatTexts(std::string_view pattern, std::span<const std::string> arguments);

template <class... Args>
std::string Format(std::string_view pattern, const Args&... arguments) {
    return FormatTexts(pattern, std::array<std::string, sizeof...(Args)>{ToText(arguments)...});
}

}  // namespace Vorlen::inline Engine
