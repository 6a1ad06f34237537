#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace Vorlen::inline Engine::Files {

/// Who may read a file besides its owner.
enum class Access { Shared, OwnerOnly };

/// The whole content of a file. Throws std::system_error when it cannot be read.
std::string Read(const std::filesystem::path& path);

/// Writes a file, and any folder missing above it, so that a crash leaves the old content or the new, never a part.
/// Throws std::system_error when it cannot be written.
void Replace(const std::filesystem::path& path, std::string_view bytes, Access access = Access::Shared);

}  // namespace Vorlen::inline Engine::Files
