/*
 * Holds the small helpers that the reporting services share: texts for flags, platforms and dates,
 * access to the profile, and files of the data folder. The file helpers turn a failed write into a
 * warning and a missing file into empty text, so their callers need no checks of their own.
 */
#include "services/Reporting.h"

#include <ctime>

#include "core/Interfaces/IProfileManager.h"
#include "core/Interfaces/IServerAPIClient.h"
#include "core/Interfaces/IServerProfileAPI.h"
#include "core/Services.h"
#include "core/Timers/Timers.h"
#include "engine/base/Files.h"
#include "engine/device/Device.h"

namespace Vorlen::Platform {

namespace {

/// Far more than the pending events and notifications that the services keep.
constexpr uint64_t MaxDataFileBytes = 16 * BytesPerMebibyte;

// `split` is gmtime_r or localtime_r, which fill the caller's `date` and so share no buffer
// between threads. The text is empty when the time cannot be split, or when the result does not
// fit in 63 characters and a terminator.
std::string DateText(const char* pattern, time_t time, tm* (*split)(const time_t*, tm*)) {
    tm date{};
    std::array<char, 64> text;
    return split(&time, &date) ? std::string(text.data(), std::strftime(text.data(), text.size(), pattern, &date)) : "";
}

}  // namespace

std::string FlagText(bool flag) {
    return flag ? "True" : "False";
}

std::string PlatformName() {
    const PlatformKind kind = Device::Kind();
    // Every kind other than Android and iOS is reported as "Linux".
    return kind == PlatformKind::Android ? "Android" : kind == PlatformKind::IOS ? "iOS" : "Linux";
}

std::string UtcText(const char* pattern, int64_t time) {
    return DateText(pattern, time, gmtime_r);
}

std::string LocalText(const char* pattern, int64_t time) {
    return DateText(pattern, time, localtime_r);
}

std::string WithoutQuery(const std::string& url) {
    // "play/start?sid=5" becomes "play/start". Without a question mark, find gives npos and the
    // whole text is kept.
    return url.substr(0, url.find('?'));
}

IServerProfileAPI& ServerProfileAPI() {
    // The client must also implement IServerProfileAPI, or the cast throws std::bad_cast.
    return dynamic_cast<IServerProfileAPI&>(Services::ServerAPIClient());
}

IPromise<> WhenProfileIsLoaded(const Object* owner) {
    return Timers::Instance().WaitForTrue(owner, [] { return Services::ProfileManager().IsLoaded(); });
}

void WriteToDataFolder(std::string_view fileName, std::string_view text) {
    try {
        Files::Replace(Device::DataFolder() / fileName, text, Files::Access::OwnerOnly);
    } catch (const std::system_error& error) {
        Log::Warning("Can't write {0}: {1}", fileName, error.what());
    }
}

std::string ReadFromDataFolder(std::string_view fileName) {
    return Files::ReadIfSound(Device::DataFolder() / fileName, MaxDataFileBytes).value_or("");
}

}  // namespace Vorlen::Platform
