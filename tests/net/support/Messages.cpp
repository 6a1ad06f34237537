/*
 * Parses protobuf's text form and turns a failed parse into an exception carrying the text.
 */
#include "net/support/Messages.h"

#include <google/protobuf/text_format.h>

namespace Vorlen::Testing {

void ParseMessage(const std::string& text, Protobuf::Message& message) {
    if (!google::protobuf::TextFormat::ParseFromString(text, &message)) throw std::invalid_argument(text);
}

}  // namespace Vorlen::Testing
