/*
 * Closes each descriptor exactly once by leaving -1 behind in a moved-from owner, and turns failed
 * system calls into exceptions that carry errno.
 */
#include "engine/base/FileDescriptor.h"

#include <unistd.h>
#include <cerrno>
#include <system_error>
#include <utility>

namespace Vorlen::inline Engine {

FileDescriptor::FileDescriptor(int result, const std::string& action) : descriptor(result) {
    if (result < 0) ThrowSystemError(action);
}

FileDescriptor::FileDescriptor(FileDescriptor&& other) noexcept : descriptor(std::exchange(other.descriptor, -1)) {}

FileDescriptor& FileDescriptor::operator=(FileDescriptor&& other) noexcept {
    // The old descriptor goes to `other`, whose destructor closes it.
    std::swap(descriptor, other.descriptor);
    return *this;
}

FileDescriptor::~FileDescriptor() {
    if (descriptor >= 0) close(descriptor);
}

void ThrowSystemError(const std::string& action) {
    throw std::system_error(errno, std::generic_category(), action);
}

}  // namespace Vorlen::inline Engine
