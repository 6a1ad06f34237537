#pragma once

#include <optional>
#include <string>

/// Small named texts that last from run to run, in one file of the data folder.
namespace Vorlen::inline Engine::Preferences {

std::optional<std::string> Get(const std::string& key);
void Set(const std::string& key, const std::string& value);
void DeleteAll();

}  // namespace Vorlen::inline Engine::Preferences
