#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace Vorlen::inline Engine::Files {

/// Who may read a file besides its owner.
enum class Access { Shared, OwnerOnly };

/// The whole content of a file. Throws std::system_error when it cannot be read, or holds more than `maxBytes`: a file
/// that comes from outside the program passes a bound, since a sparse file or a device can be endless.
std::string Read(const std::filesystem::path& path, uint64_t maxBytes = UINT64_MAX);

/// Writes a file, and any folder missing above it, so that a crash leaves the old content or the new, never a part.
/// A folder in the file's place is set aside. Throws std::system_error when it cannot be written.
void Replace(const std::filesystem::path& path, std::string_view bytes, Access access = Access::Shared);

/// The content of a file; nothing when there is none. A file that cannot be read, that holds more than `maxBytes`,
/// whose content `isSound` refuses, or that is no regular file, is logged and set aside.
std::optional<std::string> ReadIfSound(const std::filesystem::path& path, uint64_t maxBytes,
                                       const std::function<bool(std::string_view)>& isSound = nullptr);

/// Makes a folder and any missing above it. A file where the folder belongs is set aside. Throws std::system_error
/// when it cannot be made.
void MakeFolder(const std::filesystem::path& path);

/// Moves what is at the path, a damaged file or a folder where a file belongs, to a free name beside it, and logs
/// that: the path is free again and nothing is lost. Throws std::system_error when it cannot be moved.
void SetAside(const std::filesystem::path& path);

}  // namespace Vorlen::inline Engine::Files
