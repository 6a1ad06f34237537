#pragma once

#include <string>

#include "net/Protobuf/Namespaces.h"

namespace Vorlen::Net {

/// A message as JSON, with its credentials and personal data masked. Whatever prints a message goes through this.
std::string MessageText(const Protobuf::Message& message);

}  // namespace Vorlen::Net
