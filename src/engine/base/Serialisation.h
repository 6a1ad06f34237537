#pragma once

#include "engine/base/Fields.h"
#include "engine/base/Log.h"

namespace Vorlen::inline Engine {

/// The stored and transmitted form of a record: its fields by name, in declared order.
template <class T>
Json ToJson(const T& value) {
    return Codec<T>::Write(value);
}

/// A missing member keeps its default and an unknown one is ignored. Throws `JsonError`.
template <class T>
T FromJson(const Json& json) {
    T value{};
    Codec<T>::Read(value, json, nullptr);
    return value;
}

/// Damaged text gives an error line and nothing.
template <class T>
std::optional<T> ParseJson(std::string_view text) {
    try {
        return FromJson<T>(Json::Parse(text));
    } catch (const JsonError& error) {
        Log::Error("Can't read JSON: {0}", error.what());
        return std::nullopt;
    }
}

}  // namespace Vorlen::inline Engine
