#pragma once

#include <string>

#include "core/Promises/IPromise.h"
#include "engine/base/Json.h"

namespace Vorlen::inline Core {
class IServerProfileAPI;
}

// What the services that report to the outside have in common.
namespace Vorlen::Platform {

inline constexpr uint64_t BytesPerMebibyte = 1 << 20;

/// "True" or "False", as the receiving services expect.
std::string FlagText(bool flag);
std::string PlatformName();

/// By a `strftime` pattern, from seconds since 1970.
std::string UtcText(const char* pattern, int64_t time);
std::string LocalText(const char* pattern, int64_t time);

/// An address as it may be logged: a query can hold a session's id.
std::string WithoutQuery(const std::string& url);

IServerProfileAPI& ServerProfileAPI();
IPromise<> WhenProfileIsLoaded(const Object* owner);

/// For the desktop forms of the outside services: a file of the data folder, which only the player can read. A failure
/// to write is a warning.
void WriteToDataFolder(std::string_view fileName, std::string_view text);
/// Empty when there is no such file; one that cannot be read, or that is far longer than any that the services write,
/// is set aside.
std::string ReadFromDataFolder(std::string_view fileName);

}  // namespace Vorlen::Platform
