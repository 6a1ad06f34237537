/*
 * Takes away a file's permissions and the calling thread's power to ignore them, then puts both
 * back. Capabilities belong to a thread, so the object must be destroyed on the thread that made
 * it.
 */
#include "engine/base/support/UnreadableFile.h"

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace Vorlen::Testing {
namespace {

struct Capabilities {
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[_LINUX_CAPABILITY_U32S_3]{};
};

/// Of this thread alone.
Capabilities HeldCapabilities() {
    Capabilities held;
    if (syscall(SYS_capget, &held.header, held.data) != 0) throw std::system_error(errno, std::generic_category());
    return held;
}

void SetEffective(uint32_t powers) {
    Capabilities capabilities = HeldCapabilities();
    // Only the effective set changes. The permitted set stays as it was, which is what lets the
    // destructor raise the same powers again.
    capabilities.data[0].effective = powers;
    if (syscall(SYS_capset, &capabilities.header, capabilities.data) != 0) {
        throw std::system_error(errno, std::generic_category(), "Can't change this thread's capabilities");
    }
}

}  // namespace

UnreadableFile::UnreadableFile(std::filesystem::path path)
    : path(std::move(path)),
      rights(std::filesystem::status(this->path).permissions()),
      powers(HeldCapabilities().data[0].effective) {
    // This comes before the file is touched: if it throws, the file still has its rights.
    SetEffective(powers & ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH)));
    std::filesystem::permissions(this->path, std::filesystem::perms::none);
}

UnreadableFile::~UnreadableFile() {
    SetEffective(powers);
    // It may have been set aside meanwhile.
    std::error_code gone;
    std::filesystem::permissions(path, rights, gone);
}

}  // namespace Vorlen::Testing
