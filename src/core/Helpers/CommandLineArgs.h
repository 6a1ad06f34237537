#pragma once

#include "engine/base/Enum.h"

/// The options of the programs without a screen: "-Name value", the name in any case.
namespace Vorlen::inline Core::CommandLineArgs {

VORLEN_ENUM(Name, int32_t, ServerAddress, ServerPort, LoginKey, DecisionMakerConfig, LoginKeyFile);

/// Takes the process's arguments, the program's own name first.
void Set(std::vector<std::string> arguments);

std::optional<std::string> TryGetString(Name name);

/// These give nothing for a value that is not a number in range.
std::optional<uint16_t> TryGetUint16(Name name);
std::optional<uint32_t> TryGetUint32(Name name);

}  // namespace Vorlen::inline Core::CommandLineArgs
