#pragma once

#include <cstdint>
#include <filesystem>

namespace Vorlen::Testing {

/// While it lives, reading the file fails as it does for a file of another user, even for the superuser: the file
/// grants no rights, and this thread has no power to override them.
class UnreadableFile {
public:
    explicit UnreadableFile(std::filesystem::path path);
    UnreadableFile(const UnreadableFile&) = delete;
    ~UnreadableFile();

private:
    std::filesystem::path path;
    std::filesystem::perms rights;
    uint32_t powers;  ///< The thread's effective capabilities, as a mask.
};

}  // namespace Vorlen::Testing
