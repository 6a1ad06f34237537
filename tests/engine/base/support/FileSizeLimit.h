#pragma once

#include <sys/resource.h>

namespace Vorlen::Testing {

/// While it lives, no file of this process may grow past `bytes`, not even the superuser's: a write past it fails as on
/// a full disk, with "File too large".
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes);
    FileSizeLimit(const FileSizeLimit&) = delete;
    ~FileSizeLimit();

private:
    rlimit before{};
};

}  // namespace Vorlen::Testing
