#pragma once

#include <filesystem>

#include "engine/base/Serialisation.h"

namespace Vorlen::inline Core {

/// Small records kept on the device between runs: one JSON file for a type, or a folder of named files. Both are
/// named by the type's `TypeName`.
///
/// A file that is missing or damaged reads, silently, as nothing. A save answers false when a file is there and may
/// not be overwritten, and throws when the file cannot be written.
class ILocalCacheManager {
public:
    virtual ~ILocalCacheManager() = default;

    template <class T>
    std::optional<T> TryLoad() {
        return Parse<T>(Read(GetFilePath(T::TypeName)));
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
        return Parse<T>(Read(GetFileInFolderPath(T::TypeName, filename))).value_or(T{});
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
    /// Empty when the file cannot be read.
    virtual std::string Read(const std::filesystem::path& path) = 0;
    virtual bool SaveAtPath(const Json& data, const std::filesystem::path& path, bool allowOverwrite) = 0;

private:
    template <class T>
    static std::optional<T> Parse(std::string_view text) {
        try {
            return FromJson<T>(Json::Parse(text));
        } catch (const JsonError&) {
            return std::nullopt;
        }
    }
};

}  // namespace Vorlen::inline Core
