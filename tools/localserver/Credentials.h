#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Written apart from the app's signing code on purpose: each is the other's check.
namespace zelmo::localserver {

struct KeyPair {
    std::string accessKey;
    std::string secretKey;
};

/// Unguessable letters and digits.
std::string RandomText(std::size_t length);
std::string RandomUuid();

/// "rounds:salt:hash", with a fresh salt (PBKDF2 with SHA-256).
std::string HashPassword(std::string_view password, int rounds);
bool MatchesPassword(std::string_view storedHash, std::string_view password);

/// A web token (HS256) that names the user. No two are alike, and none expires.
std::string IssueToken(std::int64_t userId, std::string_view secret);
/// The user named by a token that was issued under this secret.
std::optional<std::int64_t> VerifyToken(std::string_view token, std::string_view secret);

bool MatchesSignature(std::string_view signature, const KeyPair& keys, std::string_view timestamp,
                      std::string_view method, std::string_view address);

} // namespace zelmo::localserver
