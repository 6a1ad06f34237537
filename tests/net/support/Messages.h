#pragma once

#include <string>

#include "data/SharedData/DTO/PvpRating.h"
#include "engine/base/Format.h"
#include "engine/base/Strings.h"
#include "net/Protobuf/Namespaces.h"

namespace Vorlen::Testing {

/// Throws for text that is no such message.
void ParseMessage(const std::string& text, Protobuf::Message& message);

/// From protobuf's text form: `MessageFrom<ToClient>("type: LOGIN login { session_id: 'a' }")`.
template <class T>
T MessageFrom(const std::string& text) {
    T message;
    ParseMessage(text, message);
    return message;
}

/// The values side by side, so that one comparison checks a whole record.
std::string Row(const auto&... values) {
    return std::string(Trim(((ToText(values) + " ") + ...)));
}

inline std::string Row(const PvpRating& rating) {
    return Row(rating.total, rating.attack, rating.defense, rating.best);
}

}  // namespace Vorlen::Testing
