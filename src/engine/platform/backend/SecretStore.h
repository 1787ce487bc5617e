#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

namespace zelmo {

using Secrets = std::map<std::string, std::string>;

/// Where the `Keyring` keeps secrets between runs. It is called from the keyring's thread and may block.
class SecretStore {
public:
    virtual ~SecretStore() = default;

    /// None when the store cannot be reached.
    virtual std::optional<Secrets> Load() = 0;
    virtual bool Store(const std::string& name, const std::string& secret) = 0;
    virtual bool Erase(const std::string& name) = 0;

    /// Makes the call in progress and all later ones give up. It is called from the main thread.
    virtual void Cancel() {}
};

/// The desktop's credential store, or null where there is no session bus to reach it by. Each `scope` (a
/// data folder) has secrets of its own.
std::shared_ptr<SecretStore> OpenSystemSecretStore(std::string scope);

/// A store that lasts as long as the object does: a test keeps one across restarts of the app.
class MemorySecretStore final : public SecretStore {
public:
    std::optional<Secrets> Load() override;
    bool Store(const std::string& name, const std::string& secret) override;
    bool Erase(const std::string& name) override;

private:
    std::mutex mutex;
    Secrets secrets;
};

} // namespace zelmo
