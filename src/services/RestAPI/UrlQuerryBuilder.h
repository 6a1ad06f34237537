#pragma once

#include <string>

namespace Vorlen::Platform {

/// Builds an address with a percent-encoded query.
class UrlQuerryBuilder {
public:
    UrlQuerryBuilder& Begin(std::string_view url);
    UrlQuerryBuilder& AppendParameter(std::string_view key, std::string_view value);
    const std::string& ToString() const { return buffer; }

private:
    void AppendEncoded(std::string_view text);

    std::string buffer;
    bool hasParameters = false;
};

}  // namespace Vorlen::Platform
