#include "devserver/headless/LoginKey.h"

#include "engine/base/Digest.h"
#include "engine/base/Files.h"
#include "engine/base/Secret.h"
#include "engine/base/Strings.h"

namespace Vorlen::DevServer {

LoginKey::LoginKey(const std::filesystem::path& dataFolder) {
    const std::filesystem::path file = dataFolder / "login-key";
    const std::string stored = exists(file) ? Files::Read(file) : "";
    std::string key(Trim(stored));
    if (key.empty()) {
        key = NewSecret();
        Files::Replace(file, key, Files::Access::OwnerOnly);
    }
    digest = Digest::Md5(key);
}

/// By digest, so that the time it takes tells nothing of the key.
bool LoginKey::Matches(std::string_view offered) const {
    return Digest::Md5(offered) == digest;
}

}  // namespace Vorlen::DevServer
