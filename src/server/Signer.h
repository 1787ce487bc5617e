#pragma once

#include "server/WebHelper.h"

namespace zelmo {

/// The API key pair, and how it signs a request.
struct Signer {
    std::string apiAccessKey;
    std::string apiSecretKey;

    /// 64 hexadecimal digits. The address is the production one, also when the request goes to staging.
    std::string getSignature(std::int64_t timestamp, std::string requestMethod, std::string requestURI) const;
    /// The access key, signature and timestamp headers for a request that is sent now.
    HeaderTable Headers(std::string requestMethod, std::string requestURI) const;

    static std::string HmacSHA256(std::string_view data, std::string_view key);
    /// Whole seconds since 1970.
    static std::int64_t Timestamp();
};

} // namespace zelmo
