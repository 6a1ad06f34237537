#pragma once

#include <string>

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

}  // namespace Vorlen::Testing
