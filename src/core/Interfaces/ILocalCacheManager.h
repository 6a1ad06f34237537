#pragma once

#include <filesystem>

#include "engine/base/Log.h"
#include "engine/base/Serialisation.h"

namespace Vorlen::inline Core {

/// Small records kept on the device between runs: one JSON file for a type, or a folder of named files. Both are
/// named by the type's `TypeName`.
///
/// A file that is missing or damaged reads as nothing; a damaged one is logged, and set aside when it cannot even be
/// read. A save answers false when a file is there and may not be overwritten, and when the file cannot be written,
/// which it logs with the cause.
class ILocalCacheManager {
public:
    virtual ~ILocalCacheManager() = default;

    template <class T>
    std::optional<T> TryLoad() {
        return LoadAt<T>(GetFilePath(T::TypeName));
    }

    /// The default record when nothing is stored.
    template <class T>
    T Load() {
        return TryLoad<T>().value_or(T{});
    }

    template <class T>
    bool Save(const T& data, bool allowOverwrite) {
        return SaveAtPath(ToJson(data), GetFilePath(T::TypeName), allowOverwrite);
    }

    template <class T>
    bool FileExists() {
        return Exists(GetFilePath(T::TypeName));
    }

    template <class T>
    T LoadFromTypedFolder(std::string_view filename) {
        return LoadAt<T>(GetFileInFolderPath(T::TypeName, filename)).value_or(T{});
    }

    template <class T>
    bool FileExistsInTypedFolder(std::string_view filename) {
        return std::ranges::count(ListTypedFolder<T>(), filename) > 0;
    }

    /// The names of the folder's files, without their extensions.
    template <class T>
    std::vector<std::string> ListTypedFolder() {
        return ListFolder(T::TypeName);
    }

    template <class T>
    bool SaveInTypedFolder(const T& data, std::string_view filename, bool allowOverwrite) {
        return SaveAtPath(ToJson(data), GetFileInFolderPath(T::TypeName, filename), allowOverwrite);
    }

protected:
    virtual std::filesystem::path GetFilePath(std::string_view typeName) = 0;
    /// Makes the folder when it is missing.
    virtual std::filesystem::path GetFileInFolderPath(std::string_view typeName, std::string_view filename) = 0;
    virtual std::vector<std::string> ListFolder(std::string_view typeName) = 0;
    virtual bool Exists(const std::filesystem::path& path) = 0;
    /// Nothing when there is no file, or when it cannot be read.
    virtual std::optional<std::string> Read(const std::filesystem::path& path) = 0;
    virtual bool SaveAtPath(const Json& data, const std::filesystem::path& path, bool allowOverwrite) = 0;

private:
    template <class T>
    std::optional<T> LoadAt(const std::filesystem::path& path) {
        const std::optional<std::string> text = Read(path);
        if (!text) return std::nullopt;
        try {
            return FromJson<T>(Json::Parse(*text));
        } catch (const JsonError& error) {
            // The next save replaces it.
            Log::Warning("{0} is damaged, and reads as nothing: {1}", path.filename().string(), error.what());
            return std::nullopt;
        }
    }
};

}  // namespace Vorlen::inline Core
