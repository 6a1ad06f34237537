#pragma once

#include <filesystem>
#include <string>

namespace Vorlen::DevServer {

/// The secret that bots and validators log in with. It is made at the first start, and kept in the data folder's file
/// "login-key", which only its owner can read.
class LoginKey {
public:
    explicit LoginKey(const std::filesystem::path& dataFolder);

    bool Matches(std::string_view offered) const;

private:
    std::string digest;
};

}  // namespace Vorlen::DevServer
