/*
 * Reads whole files within a bound, replaces them in one step, and moves out of the way what is
 * damaged or of the wrong kind. `Read`, `Replace`, `MakeFolder` and `SetAside` report failures by
 * throwing. `ReadIfSound` builds on `Read` and `SetAside`, and turns their system errors into log
 * lines and an empty result, so its caller can go on with defaults.
 */
#include "engine/base/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <array>
#include <cerrno>
#include <cstdlib>

#include "engine/base/FileDescriptor.h"
#include "engine/base/Format.h"
#include "engine/base/Log.h"

namespace Vorlen::inline Engine::Files {
namespace {

// A write may take only part of the bytes, so the loop goes on with the rest, and repeats a call
// that a signal interrupted. On false, errno still holds the cause for the caller.
bool WriteAll(const FileDescriptor& file, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t count = write(file.Get(), bytes.data(), bytes.size());
        if (count >= 0) {
            bytes.remove_prefix(static_cast<size_t>(count));
        } else if (errno != EINTR) {
            return false;
        }
    }
    return true;
}

}  // namespace

std::string Read(const std::filesystem::path& path, uint64_t maxBytes) {
    // Built before the file is opened, so that making the text cannot disturb errno.
    const std::string action = "Cannot read " + path.string();
    const FileDescriptor file(open(path.c_str(), O_RDONLY | O_CLOEXEC), action);
    // One byte past the bound is enough to know that the file is too long.
    const uint64_t enough = maxBytes < UINT64_MAX ? maxBytes + 1 : maxBytes;
    // A regular file is read straight into place, at the size that it has, and a byte more to see its end.
    struct stat status {};
    const bool sized = fstat(file.Get(), &status) == 0 && S_ISREG(status.st_mode);
    // For a file of 100 bytes the buffer has 101: the first read fills 100, and the second finds
    // the end without growing it. The buffer is never empty, so doubling works even for a file
    // that reports size 0 but has content.
    std::string bytes(std::min<uint64_t>(sized ? static_cast<uint64_t>(status.st_size) + 1 : 65536, enough), '\0');
    size_t used = 0;
    for (;;) {
        if (used == bytes.size()) bytes.resize(std::min<uint64_t>(2 * used, enough));
        const ssize_t count = read(file.Get(), bytes.data() + used, bytes.size() - used);
        if (count > 0) {
            used += static_cast<size_t>(count);
            if (used > maxBytes) {
                throw std::system_error(std::make_error_code(std::errc::file_too_large),
                                        Format("{0}, which holds more than {1} bytes", action, maxBytes));
            }
        } else if (count == 0) {
            break;
        } else if (errno != EINTR) {
            ThrowSystemError(action);
        }
    }
    bytes.resize(used);
    return bytes;
}

void Replace(const std::filesystem::path& path, std::string_view bytes, Access access) {
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path());
    // A rename cannot put a file over a folder. The link itself is looked at, not its target, so a
    // link to a folder is simply replaced.
    if (is_directory(std::filesystem::symlink_status(path))) SetAside(path);
    const std::string action = "Cannot write " + path.string();
    // Beside the target, because a rename is atomic only within one file system.
    std::string draft = path.string() + ".XXXXXX";
    // mkostemp writes the name it chose into `draft`, which the rename and the unlink below rely
    // on.
    const FileDescriptor file(mkostemp(draft.data(), O_CLOEXEC), action);
    const mode_t mode = access == Access::OwnerOnly ? 0600 : 0644;
    // The bytes must reach the disk before the rename makes them visible under the final name. The
    // chain stops at the first failure, so errno belongs to that step.
    if (fchmod(file.Get(), mode) != 0 || !WriteAll(file, bytes) || fdatasync(file.Get()) != 0 ||
        rename(draft.c_str(), path.c_str()) != 0) {
        // Taken before unlink, which may change errno.
        const std::system_error error(errno, std::generic_category(), action);
        unlink(draft.c_str());
        throw error;
    }
}

std::optional<std::string> ReadIfSound(const std::filesystem::path& path, uint64_t maxBytes,
                                       const std::function<bool(std::string_view)>& isSound) {
    std::error_code unreachable;
    if (!exists(std::filesystem::symlink_status(path, unreachable))) return std::nullopt;
    if (!is_regular_file(std::filesystem::status(path, unreachable))) {
        // A pipe, for one, would block the read for as long as no one writes to it.
        Log::Warning("Cannot read {0}: it is no regular file", path.string());
    } else {
        try {
            std::string bytes = Read(path, maxBytes);
            // Without a check, any content that could be read is accepted.
            if (!isSound || isSound(bytes)) return bytes;
        } catch (const std::system_error& error) {
            Log::Warning("{0}", error.what());
        }
    }
    try {
        SetAside(path);
    } catch (const std::system_error& error) {
        Log::Warning("{0}", error.what());
    }
    return std::nullopt;
}

void MakeFolder(const std::filesystem::path& path) {
    std::error_code unreachable;
    // A link to a folder is accepted as the folder; a file or a dangling link is moved away.
    if (!is_directory(path, unreachable) && exists(std::filesystem::symlink_status(path, unreachable))) SetAside(path);
    std::filesystem::create_directories(path);
}

void SetAside(const std::filesystem::path& path) {
    std::filesystem::path aside = path.string() + ".damaged";
    // A rename would silently overwrite an earlier damaged file, so a free name is sought:
    // "a.damaged", then "a.damaged-2", "a.damaged-3". Dangling links count as taken.
    for (int number = 2; exists(std::filesystem::symlink_status(aside)); ++number) {
        aside = path.string() + ".damaged-" + std::to_string(number);
    }
    std::filesystem::rename(path, aside);
    Log::Warning("{0} was damaged, and is set aside as {1}", path.filename().string(), aside.filename().string());
}

}  // namespace Vorlen::inline Engine::Files
