#pragma once

#include "engine/scene/Module.h"

#include <memory>
#include <optional>
#include <set>
#include <string>

namespace zelmo {

class SecretStore;

/// Passwords and tokens. They are read from the store once, as the app starts, and written to it in the
/// background. Without a store they are held in memory for the run, with one warning.
class Keyring final : public Module<Keyring> {
public:
    /// The store may be null.
    explicit Keyring(std::shared_ptr<SecretStore> store);
    ~Keyring();

    /// In the app's first moments this waits briefly for the store; later it never blocks.
    static std::optional<std::string> Get(const std::string& name);
    static std::set<std::string> Names();
    static void Set(const std::string& name, std::string secret);
    static void Remove(const std::string& name);

    /// Blocks until the store has been given every change.
    static void Drain();

private:
    class Vault;

    std::unique_ptr<Vault> vault;
};

} // namespace zelmo
