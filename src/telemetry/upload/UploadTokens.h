#pragma once

#include <optional>
#include <set>
#include <string>

/// The web tokens with which queued posts are sent: one keyring entry for each account that needs one. They
/// are apart from the signed-in user's, because a batch must still go out after its player has signed out.
namespace zelmo::UploadTokens {

std::optional<std::string> Of(const std::string& account);
void Set(const std::string& account, std::string token);
/// Sets it unless the account has one, which is then at least as new.
void Offer(const std::string& account, std::string token);
void KeepOnly(const std::set<std::string>& accounts);

} // namespace zelmo::UploadTokens
