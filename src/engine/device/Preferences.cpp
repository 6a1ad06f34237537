#include "engine/device/Preferences.h"

#include <fstream>
#include <iomanip>
#include <map>
#include <sstream>

#include "engine/base/Files.h"
#include "engine/device/Device.h"

namespace Vorlen::inline Engine::Preferences {
namespace {

std::filesystem::path File() {
    return Device::DataFolder() / "preferences.txt";
}

std::map<std::string, std::string> Load() {
    std::map<std::string, std::string> values;
    std::ifstream stream(File());
    for (std::string key, value; stream >> std::quoted(key) >> std::quoted(value);) values[key] = value;
    return values;
}

}  // namespace

std::optional<std::string> Get(const std::string& key) {
    const auto values = Load();
    const auto found = values.find(key);
    return found == values.end() ? std::nullopt : std::optional(found->second);
}

void Set(const std::string& key, const std::string& value) {
    auto values = Load();
    values[key] = value;
    std::ostringstream stream;
    for (const auto& [name, text] : values) stream << std::quoted(name) << ' ' << std::quoted(text) << '\n';
    Files::Replace(File(), stream.str());
}

void DeleteAll() {
    std::filesystem::remove(File());
}

}  // namespace Vorlen::inline Engine::Preferences
