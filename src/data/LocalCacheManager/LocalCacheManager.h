#pragma once

#include "core/Interfaces/ILocalCacheManager.h"
#include "engine/scene/Component.h"

namespace Vorlen::inline Data {

/// Keeps the cache's files in the persistent data folder, readable by their owner only.
class LocalCacheManager final : public Component, public ILocalCacheManager {
private:
    std::filesystem::path GetFilePath(std::string_view typeName) override;
    std::filesystem::path GetFileInFolderPath(std::string_view typeName, std::string_view filename) override;
    std::vector<std::string> ListFolder(std::string_view typeName) override;
    bool Exists(const std::filesystem::path& path) override;
    std::optional<std::string> Read(const std::filesystem::path& path) override;
    bool SaveAtPath(const Json& data, const std::filesystem::path& path, bool allowOverwrite) override;
};

}  // namespace Vorlen::inline Data
