#include "engine/device/Preferences.h"

#include <iomanip>
#include <map>
#include <sstream>

#include "engine/base/Files.h"
#include "engine/device/Device.h"

namespace Vorlen::inline Engine::Preferences {
namespace {

using Values = std::map<std::string, std::string>;

/// Far more than the few settings that the game keeps.
constexpr uint64_t MaxFileBytes = 1 << 20;

std::filesystem::path File() {
    return Device::DataFolder() / "preferences.txt";
}

/// The pairs of quoted texts that `Set` writes; nothing when the text holds anything else, or ends inside a text.
std::optional<Values> Parse(std::string_view text) {
    std::istringstream stream{std::string(text)};
    const auto readQuoted = [&stream](std::string& into) {
        return (stream >> std::ws).peek() == '"' && stream >> std::quoted(into) && !stream.eof();
    };
    Values values;
    for (std::string key, value; !(stream >> std::ws).eof(); values[key] = value) {
        if (!readQuoted(key) || !readQuoted(value)) return std::nullopt;
    }
    return values;
}

/// A damaged file is set aside whole, and the preferences start again from none.
Values Load() {
    std::optional<Values> values;
    Files::ReadIfSound(File(), MaxFileBytes,
                       [&values](std::string_view text) { return (values = Parse(text)).has_value(); });
    return values.value_or(Values());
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
    // A folder in the file's place holds no preferences, and may hold something else: it is set aside.
    if (is_directory(std::filesystem::symlink_status(File()))) return Files::SetAside(File());
    std::filesystem::remove(File());
}

}  // namespace Vorlen::inline Engine::Preferences
