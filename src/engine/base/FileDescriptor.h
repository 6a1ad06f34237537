#pragma once

#include <string>

namespace Vorlen::inline Engine {

/// Owns an open file or socket of the operating system.
class FileDescriptor {
public:
    FileDescriptor() = default;
    /// Takes the result of a system call; when that call failed, throws its error with the text `action`.
    FileDescriptor(int result, const std::string& action);
    FileDescriptor(FileDescriptor&& other) noexcept;
    FileDescriptor& operator=(FileDescriptor&& other) noexcept;
    ~FileDescriptor();

    int Get() const { return descriptor; }

private:
    int descriptor = -1;
};

/// Throws std::system_error for the system call that has just failed on this thread.
[[noreturn]] void ThrowSystemError(const std::string& action);

}  // namespace Vorlen::inline Engine
