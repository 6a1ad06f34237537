#include "engine/device/Device.h"

#include <fmt/format.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <sys/utsname.h>
#include <cstdlib>
#include <fstream>
#include <random>

#include "engine/base/Files.h"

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

}  // namespace

std::filesystem::path DataFolder() {
    std::filesystem::path folder = UserFolder("XDG_DATA_HOME", ".local/share");
    std::filesystem::create_directories(folder);
    return folder;
}

std::string UniqueId() {
    const std::filesystem::path path = UserFolder("XDG_CONFIG_HOME", ".config") / "device-id";
    // A file that is there but cannot be read throws: a new id in its place would lose the player's account.
    std::string id = std::filesystem::exists(path) ? Files::Read(path) : "";
    id = id.substr(0, id.find('\n'));
    if (id.empty()) {
        std::random_device random;
        id = fmt::format("{:08x}{:08x}{:08x}{:08x}", random(), random(), random(), random());
        Files::Replace(path, id + "\n", Files::Access::OwnerOnly);
    }
    return id;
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

bool OpenUrl(const std::string& url) {
    return urlOpener && urlOpener->Open(url);
}

void SetUrlOpener(IUrlOpener* opener) {
    urlOpener = opener;
}

Simulation& Simulated() {
    static Simulation simulation;
    return simulation;
}

}  // namespace Vorlen::inline Engine::Device
