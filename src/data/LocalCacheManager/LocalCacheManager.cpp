#include "data/LocalCacheManager/LocalCacheManager.h"

#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/device/Device.h"

namespace Vorlen::inline Data {

VORLEN_COMPONENT(LocalCacheManager);

namespace {

constexpr std::string_view jsonFileExtension = "json";
/// Far more than the largest record: a battle's record, which travels in one message of at most 4 MiB, takes about
/// three times as much written pretty.
constexpr uint64_t MaxRecordBytes = 32 << 20;

std::filesystem::path GetTypedFolderPath(std::string_view typeName) {
    return Device::DataFolder() / typeName;
}

}  // namespace

std::filesystem::path LocalCacheManager::GetFilePath(std::string_view typeName) {
    return Device::DataFolder() / Format("{0}.{1}", typeName, jsonFileExtension);
}

std::filesystem::path LocalCacheManager::GetFileInFolderPath(std::string_view typeName, std::string_view filename) {
    const std::filesystem::path folder = GetTypedFolderPath(typeName);
    std::error_code ignored;  // The read or the write that follows meets the same fault.
    create_directories(folder, ignored);
    // Names are made from content ids, which can hold a slash.
    return folder / Format("{0}.{1}", ReplaceAll(filename, "/", "%2F"), jsonFileExtension);
}

std::vector<std::string> LocalCacheManager::ListFolder(std::string_view typeName) {
    std::vector<std::string> names;
    std::error_code noFolder;
    for (const auto& file : std::filesystem::directory_iterator(GetTypedFolderPath(typeName), noFolder)) {
        if (file.is_regular_file()) names.push_back(ReplaceAll(file.path().stem().string(), "%2F", "/"));
    }
    return names;
}

bool LocalCacheManager::Exists(const std::filesystem::path& path) {
    std::error_code unreachable;
    return is_regular_file(path, unreachable);
}

std::optional<std::string> LocalCacheManager::Read(const std::filesystem::path& path) {
    // Set aside when it cannot be read or is too long, so that the next save finds the place free.
    return Files::ReadIfSound(path, MaxRecordBytes);
}

bool LocalCacheManager::SaveAtPath(const Json& data, const std::filesystem::path& path, bool allowOverwrite) {
    if (!allowOverwrite && Exists(path)) return false;
    try {
        Files::Replace(path, data.Pretty(), Files::Access::OwnerOnly);
        return true;
    } catch (const std::system_error& error) {
        // A full disk, for one. The server holds what matters, so the game plays on without the record.
        Log::Error("Can't save {0}: {1}", path.filename().string(), error.what());
        return false;
    }
}

}  // namespace Vorlen::inline Data
