#include "engine/device/Device.h"

#include <fmt/format.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <sys/utsname.h>
#include <cstdlib>
#include <fstream>
#include <random>

#include "engine/base/Files.h"
#include "engine/base/Log.h"

namespace Vorlen::inline Engine::Device {
namespace {

IUrlOpener* urlOpener = nullptr;

std::string Environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

/// The game's own folder in one of the user's base directories.
std::filesystem::path UserFolder(const char* variable, const char* usualPlaceInHome) {
    std::filesystem::path base = Environment(variable);
    if (!base.is_absolute()) base = std::filesystem::path(Environment("HOME")) / usualPlaceInHome;
    return base / "vorlen";
}

std::string FirstLine(const std::filesystem::path& path) {
    std::string line;
    std::getline(std::ifstream(path), line);
    return line;
}

/// `locale` reads like "de_AT.UTF-8".
SystemLanguage LanguageOfLocale(std::string_view locale) {
    using enum SystemLanguage;
    static constexpr std::pair<std::string_view, SystemLanguage> codes[] = {
        {"C", English},        {"POSIX", English}, {"af", Afrikaans},  {"ar", Arabic},    {"eu", Basque},
        {"be", Belarusian},    {"bg", Bulgarian},  {"ca", Catalan},    {"zh", Chinese},   {"cs", Czech},
        {"da", Danish},        {"nl", Dutch},      {"en", English},    {"et", Estonian},  {"fo", Faroese},
        {"fi", Finnish},       {"fr", French},     {"de", German},     {"el", Greek},     {"he", Hebrew},
        {"hu", Hungarian},     {"is", Icelandic},  {"id", Indonesian}, {"it", Italian},   {"ja", Japanese},
        {"ko", Korean},        {"lv", Latvian},    {"lt", Lithuanian}, {"nb", Norwegian}, {"nn", Norwegian},
        {"pl", Polish},        {"pt", Portuguese}, {"ro", Romanian},   {"ru", Russian},   {"sr", SerboCroatian},
        {"hr", SerboCroatian}, {"sk", Slovak},     {"sl", Slovenian},  {"es", Spanish},   {"sv", Swedish},
        {"th", Thai},          {"tr", Turkish},    {"uk", Ukrainian},  {"vi", Vietnamese}};
    const std::string_view wanted = locale.substr(0, locale.find_first_of("_.@"));
    for (const auto& [code, language] : codes) {
        if (code == wanted) return language;
    }
    return Unknown;
}

bool HasRunningNetworkInterface() {
    ifaddrs* interfaces = nullptr;
    if (getifaddrs(&interfaces) != 0) return false;
    bool found = false;
    for (const ifaddrs* entry = interfaces; entry && !found; entry = entry->ifa_next) {
        found = (entry->ifa_flags & IFF_RUNNING) && !(entry->ifa_flags & IFF_LOOPBACK);
    }
    freeifaddrs(interfaces);
    return found;
}

utsname SystemNames() {
    utsname names{};
    uname(&names);
    return names;
}

/// Hexadecimal digits, as `UniqueId` makes them.
constexpr size_t DeviceIdLength = 32;
/// A file longer than this holds no id.
constexpr uint64_t MaxDeviceIdFileBytes = 4096;

/// Nothing when the file is missing or damaged; a damaged one is set aside.
std::optional<std::string> ReadDeviceId(const std::filesystem::path& path) {
    const auto idOf = [](std::string_view text) { return text.substr(0, text.find('\n')); };
    const auto isId = [&](std::string_view text) {
        const auto isDigit = [](char each) { return (each >= '0' && each <= '9') || (each >= 'a' && each <= 'f'); };
        return idOf(text).size() == DeviceIdLength && std::ranges::all_of(idOf(text), isDigit);
    };
    const std::optional<std::string> text = Files::ReadIfSound(path, MaxDeviceIdFileBytes, isId);
    return text ? std::optional<std::string>(idOf(*text)) : std::nullopt;
}

/// Whether the copy holds the id now.
bool KeepDeviceId(const std::filesystem::path& path, const std::string& id) {
    const std::string text = id + "\n";
    try {
        Files::MakeFolder(path.parent_path());
        std::error_code unreachable;
        if (!is_regular_file(path, unreachable) || Files::Read(path, MaxDeviceIdFileBytes) != text) {
            Files::Replace(path, text, Files::Access::OwnerOnly);
        }
        return true;
    } catch (const std::system_error& error) {
        Log::Error("The device id is not kept: {0}", error.what());
        return false;
    }
}

}  // namespace

std::filesystem::path DataFolder() {
    std::filesystem::path folder = UserFolder("XDG_DATA_HOME", ".local/share");
    try {
        Files::MakeFolder(folder);
    } catch (const std::system_error& error) {
        // A full disk, for one. The server holds what matters, so the game plays on: what is read there reads as
        // nothing, and what is written there fails with its own cause.
        Log::Warning("Can't make the data folder: {0}", error.what());
    }
    return folder;
}

std::string UniqueId() {
    const std::filesystem::path folder = UserFolder("XDG_CONFIG_HOME", ".config");
    // The player's account hangs on it, so it is kept twice: one damaged copy is mended from the other.
    const std::filesystem::path copies[] = {folder / "device-id", folder / "device-id.copy"};
    const std::optional<std::string> read[] = {ReadDeviceId(copies[0]), ReadDeviceId(copies[1])};
    std::optional<std::string> id = read[0] ? read[0] : read[1];
    if (read[0] && read[1] && *read[0] != *read[1]) {
        // Either may be the one that the player's account hangs on, so the other stays beside it.
        Log::Warning("The two copies of the device id differ: the first is used, and the other is set aside");
        try {
            Files::SetAside(copies[1]);
        } catch (const std::system_error& error) {
            Log::Error("The device id is not kept: {0}", error.what());
            return *id;
        }
    }
    // An id that could not be kept, on a full disk for one, still serves the rest of the run: every login of the run
    // is then the same player's.
    static std::pair<std::filesystem::path, std::string> unkept;
    if (!id && unkept.first == folder) id = unkept.second;
    if (!id) {
        std::random_device random;
        id = fmt::format("{:08x}{:08x}{:08x}{:08x}", random(), random(), random(), random());
    }
    bool kept = false;
    for (const std::filesystem::path& copy : copies) kept = KeepDeviceId(copy, *id) || kept;
    if (!kept) unkept = {folder, *id};
    return *id;
}

SystemLanguage Language() {
    if (Simulated().language) return *Simulated().language;
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (const std::string locale = Environment(variable); !locale.empty()) return LanguageOfLocale(locale);
    }
    return SystemLanguage::English;
}

PlatformKind Kind() {
    return Simulated().kind.value_or(PlatformKind::Desktop);
}

Reachability InternetReachability() {
    if (Simulated().reachability) return *Simulated().reachability;
    return HasRunningNetworkInterface() ? Reachability::ViaLocalNetwork : Reachability::NotReachable;
}

std::string OperatingSystem() {
    const utsname names = SystemNames();
    return fmt::format("{} {}", names.sysname, names.release);
}

std::string Model() {
    const std::string product = FirstLine("/sys/class/dmi/id/product_name");
    return product.empty() ? SystemNames().machine : product;
}

void OpenUrl(const std::string& url, IUrlOpener::Verdict verdict) {
    urlOpener ? urlOpener->Open(url, std::move(verdict)) : verdict(false);
}

void SetUrlOpener(IUrlOpener* opener) {
    urlOpener = opener;
}

Simulation& Simulated() {
    static Simulation simulation;
    return simulation;
}

}  // namespace Vorlen::inline Engine::Device
