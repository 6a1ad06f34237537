#pragma once

#include <optional>
#include <string>

#include "engine/base/support/TemporaryFolder.h"

namespace Vorlen::Testing {

/// While it lives, the device's folders cannot be made, not even by the superuser, as on a full disk: the places where
/// the game looks for them lie beneath a plain file. The folders that were there before are back once it dies.
class NoRoomForFolders {
public:
    NoRoomForFolders();
    NoRoomForFolders(const NoRoomForFolders&) = delete;
    ~NoRoomForFolders();

private:
    TemporaryFolder home;
    std::optional<std::string> data, config;
};

}  // namespace Vorlen::Testing
