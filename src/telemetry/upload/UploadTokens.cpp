/*
 * Stores one token per account in the keyring, under a prefix that KeepOnly uses to leave all
 * other entries alone.
 */
#include "telemetry/upload/UploadTokens.h"

#include "engine/platform/Keyring.h"

namespace zelmo::UploadTokens {
namespace {

const std::string EntryPrefix = "uploadToken:";

} // namespace

std::optional<std::string> Of(const std::string& account)
{
    return Keyring::Get(EntryPrefix + account);
}

void Set(const std::string& account, std::string token)
{
    // A missing entry compares unequal to every token, so a first token is written, while an
    // unchanged one is not written again.
    if (Of(account) != token)
        Keyring::Set(EntryPrefix + account, std::move(token));
}

void Offer(const std::string& account, std::string token)
{
    if (!Of(account))
        Set(account, std::move(token));
}

void KeepOnly(const std::set<std::string>& accounts)
{
    for (const std::string& entry : Keyring::Names())
        if (entry.starts_with(EntryPrefix) && !accounts.contains(entry.substr(EntryPrefix.size())))
            Keyring::Remove(entry);
}

} // namespace zelmo::UploadTokens
