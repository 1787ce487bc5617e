/*
 * Answers reads of secrets from memory, while a queue does the slow work on the store. The Vault
 * loads everything once at construction, and reads lay this run's changes over what was loaded.
 * Change records the new value at once and queues the write, so callers see it before the store
 * does. When a write fails, the secret still lasts for the run.
 */
#include "engine/platform/Keyring.h"

#include "engine/platform/Log.h"
#include "engine/platform/backend/SecretStore.h"
#include "engine/platform/backend/WorkQueue.h"

#include <future>
#include <utility>

namespace zelmo {
namespace {

/// How long the app's start, and its end, will wait for the store.
constexpr std::chrono::milliseconds Patience{2000};

} // namespace

/// The secrets of this run, and the thread that talks to the store.
class Keyring::Vault {
public:
    explicit Vault(std::shared_ptr<SecretStore> secretStore) : store(std::move(secretStore))
    {
        // A null store or a load without a result gives an empty set, so the promise is still
        // fulfilled and readers need not wait out the deadline.
        queue.Add("load",
                  [this] { loading.set_value(store ? store->Load().value_or(Secrets{}) : Secrets{}); });
    }

    ~Vault()
    {
        if (!queue.WaitUntilIdle(Patience) && store)
            store->Cancel();
    }

    std::optional<std::string> Get(const std::string& name) const
    {
        if (const auto change = changes.find(name); change != changes.end())
            return change->second;
        // The deadline is fixed at construction: a read half a second later waits at most 1.5
        // seconds, and one after the deadline does not wait. Until the load is done, a stored
        // secret reads as absent.
        if (loaded.wait_until(loadDeadline) != std::future_status::ready || !loaded.get().contains(name))
            return std::nullopt;
        return loaded.get().at(name);
    }

    std::set<std::string> Names() const
    {
        std::set<std::string> names;
        if (loaded.wait_until(loadDeadline) == std::future_status::ready)
            for (const auto& [name, secret] : loaded.get())
                names.insert(name);
        for (const auto& [name, secret] : changes)
            names.insert(name);
        // A removed name is still a key in changes, without a value: with a and b loaded, removing
        // b and setting c leaves a and c.
        std::erase_if(names, [this](const std::string& name) { return !Get(name); });
        return names;
    }

    /// No secret means that it is removed.
    void Change(const std::string& name, std::optional<std::string> secret)
    {
        changes[name] = secret;
        // The job holds its own copies, so it never touches changes, which has no lock.
        queue.Add("change " + name, [this, name, secret] {
            if (secret)
                Store(name, *secret);
            else
                Erase(name);
        });
    }

    void Drain() { queue.WaitUntilIdle(); }

private:
    void Store(const std::string& name, const std::string& secret)
    {
        if (!store || !store->Store(name, secret))
            WarnOnce();
    }

    void Erase(const std::string& name)
    {
        // Without a store nothing was saved, so erasing gives no warning.
        if (store && !store->Erase(name))
            WarnOnce();
    }

    void WarnOnce()
    {
        if (!std::exchange(warned, true))
            Log::Warning("The system keyring is not available: secrets are kept only until the app quits.");
    }

    std::shared_ptr<SecretStore> store;
    std::promise<Secrets> loading;
    std::shared_future<Secrets> loaded = loading.get_future();
    std::chrono::steady_clock::time_point loadDeadline = std::chrono::steady_clock::now() + Patience;
    std::map<std::string, std::optional<std::string>>
        changes;         ///< made in this run; they hide what was loaded
    bool warned = false; ///< belongs to the queue's thread
    WorkQueue queue;     ///< last, so that its jobs end before the rest
};

Keyring::Keyring(std::shared_ptr<SecretStore> store) : vault(std::make_unique<Vault>(std::move(store))) {}

Keyring::~Keyring() = default;

std::optional<std::string> Keyring::Get(const std::string& name)
{
    return Current().vault->Get(name);
}

std::set<std::string> Keyring::Names()
{
    return Current().vault->Names();
}

void Keyring::Set(const std::string& name, std::string secret)
{
    Current().vault->Change(name, std::move(secret));
}

void Keyring::Remove(const std::string& name)
{
    Current().vault->Change(name, std::nullopt);
}

void Keyring::Drain()
{
    Current().vault->Drain();
}

} // namespace zelmo
