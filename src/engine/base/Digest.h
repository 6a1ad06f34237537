#pragma once

#include <string>
#include <string_view>

namespace Vorlen::inline Engine::Digest {

/// The MD5 digest as 32 lower-case hexadecimal digits. It tells damaged data from sound; it proves no origin.
std::string Md5(std::string_view bytes);

}  // namespace Vorlen::inline Engine::Digest
