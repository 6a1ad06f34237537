/*
 * Hashes the bytes in one OpenSSL call and prints the 16 result bytes as two digits each, throwing
 * when the library refuses MD5.
 */
#include "engine/base/Digest.h"

#include <fmt/format.h>
#include <openssl/evp.h>
#include <array>
#include <stdexcept>

namespace Vorlen::inline Engine::Digest {

std::string Md5(std::string_view bytes) {
    std::array<unsigned char, 16> digest{};
    if (EVP_Digest(bytes.data(), bytes.size(), digest.data(), nullptr, EVP_md5(), nullptr) != 1) {
        throw std::runtime_error("The MD5 digest is not available");
    }
    return fmt::format("{:02x}", fmt::join(digest, ""));
}

}  // namespace Vorlen::inline Engine::Digest
