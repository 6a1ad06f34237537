#include "engine/base/support/FileSizeLimit.h"

#include <csignal>

namespace Vorlen::Testing {

FileSizeLimit::FileSizeLimit(rlim_t bytes) {
    // Else the write past the limit ends the process.
    std::signal(SIGXFSZ, SIG_IGN);
    getrlimit(RLIMIT_FSIZE, &before);
    const rlimit tight{bytes, before.rlim_max};
    setrlimit(RLIMIT_FSIZE, &tight);
}

FileSizeLimit::~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &before);
}

}  // namespace Vorlen::Testing
