/*
 * Keeps named secrets either in the desktop's Secret Service, through blocking libsecret calls, or
 * in a map guarded by a mutex. A desktop item is found by two attributes, scope and name: loading
 * searches by scope alone, while storing and erasing give both. All the desktop calls share one
 * cancellable, which is never reset, so a cancelled store stays unusable.
 */
#include "engine/platform/backend/SecretStore.h"

#include <libsecret/secret.h>
#include <unistd.h>

#include <cstdlib>

namespace zelmo {
namespace {

// Both attribute names are saved with the items, so after renaming one, earlier secrets would no
// longer be found.
constexpr const char* ScopeAttribute = "scope";
constexpr const char* NameAttribute = "name";

/// Without this check the library would try to launch a bus of its own, which can take many seconds.
bool HasSessionBus()
{
    // The variable is enough here; whether a bus answers at that address shows only in the first
    // call.
    if (std::getenv("DBUS_SESSION_BUS_ADDRESS"))
        return true;
    const char* runtimeFolder = std::getenv("XDG_RUNTIME_DIR");
    // This is the usual place of the user's bus socket, for example /run/user/1000/bus.
    return runtimeFolder && access((std::string(runtimeFolder) + "/bus").c_str(), F_OK) == 0;
}

/// Receives the error of one library call.
struct CallError {
    ~CallError() { g_clear_error(&error); }

    GError* error = nullptr;
};

/// The Secret Service of the desktop, through libsecret.
class SystemSecretStore final : public SecretStore {
public:
    explicit SystemSecretStore(std::string secretsScope) : scope(std::move(secretsScope)) {}

    ~SystemSecretStore() override
    {
        g_object_unref(cancellable);
        secret_schema_unref(schema);
    }

    std::optional<Secrets> Load() override
    {
        CallError call;
        // Without the first flag the search would stop at one item. The second may prompt the user
        // to unlock the keyring, and the call waits for that.
        const auto flags = static_cast<SecretSearchFlags>(SECRET_SEARCH_ALL | SECRET_SEARCH_UNLOCK);
        GList* items = secret_password_search_sync(schema, flags, cancellable, &call.error, ScopeAttribute,
                                                   scope.c_str(), nullptr);
        // Only the error tells of failure: a null list without one means that nothing is stored
        // yet, and gives an empty map.
        if (call.error)
            return std::nullopt;
        Secrets secrets;
        for (const GList* item = items; item; item = item->next)
            Read(static_cast<SecretRetrievable*>(item->data), secrets);
        // The list holds a reference to each item, so both are released.
        g_list_free_full(items, g_object_unref);
        return secrets;
    }

    bool Store(const std::string& name, const std::string& secret) override
    {
        const std::string label = "Zelmo: " + name;
        // An item with the same scope and name is replaced. The last null ends the list of
        // attributes and must stay.
        return secret_password_store_sync(schema, SECRET_COLLECTION_DEFAULT, label.c_str(), secret.c_str(),
                                          cancellable, nullptr, ScopeAttribute, scope.c_str(), NameAttribute,
                                          name.c_str(), nullptr);
    }

    bool Erase(const std::string& name) override
    {
        CallError call;
        secret_password_clear_sync(schema, cancellable, &call.error, ScopeAttribute, scope.c_str(),
                                   NameAttribute, name.c_str(), nullptr);
        // The call's own result is also false when nothing matched, so the error is tested
        // instead: erasing an absent name succeeds.
        return !call.error;
    }

    void Cancel() override { g_cancellable_cancel(cancellable); }

private:
    void Read(SecretRetrievable* item, Secrets& secrets)
    {
        // An item whose secret cannot be fetched is left out, and the others still load.
        SecretValue* value = secret_retrievable_retrieve_secret_sync(item, cancellable, nullptr);
        if (!value)
            return;
        GHashTable* attributes = secret_retrievable_get_attributes(item);
        const auto* name = static_cast<const char*>(g_hash_table_lookup(attributes, NameAttribute));
        // This is null for a secret that is not plain text. Both strings belong to the objects
        // released below, so they are copied into the map first.
        const char* text = secret_value_get_text(value);
        if (name && text)
            secrets[name] = text;
        g_hash_table_unref(attributes);
        secret_value_unref(value);
    }

    std::string scope;
    GCancellable* cancellable = g_cancellable_new();
    // With no flags set, searches also match the schema's name, so items of other schemas are not
    // found.
    SecretSchema* schema = secret_schema_new("app.zelmo.Secret", SECRET_SCHEMA_NONE, ScopeAttribute,
                                             SECRET_SCHEMA_ATTRIBUTE_STRING, NameAttribute,
                                             SECRET_SCHEMA_ATTRIBUTE_STRING, nullptr);
};

} // namespace

std::shared_ptr<SecretStore> OpenSystemSecretStore(std::string scope)
{
    return HasSessionBus() ? std::make_shared<SystemSecretStore>(std::move(scope)) : nullptr;
}

std::optional<Secrets> MemorySecretStore::Load()
{
    // The returned copy is made before the lock is released.
    const std::lock_guard lock(mutex);
    return secrets;
}

bool MemorySecretStore::Store(const std::string& name, const std::string& secret)
{
    const std::lock_guard lock(mutex);
    secrets[name] = secret;
    return true;
}

bool MemorySecretStore::Erase(const std::string& name)
{
    const std::lock_guard lock(mutex);
    secrets.erase(name);
    return true;
}

} // namespace zelmo
