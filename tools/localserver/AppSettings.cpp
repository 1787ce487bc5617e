/*
 * Builds the JSON settings that point the app at this server. MakeAppSettings joins addresses,
 * keys, store ids and a developer section, with the Backend as the source of everything that
 * differs between servers. Building them can write to the store: DeveloperSettings signs up the
 * test account if it is missing and has the store keep its secrets.
 */
#include "localserver/AppSettings.h"

#include "localserver/Backend.h"
#include "localserver/Routes.h"
#include "localserver/Samples.h"

#include <nlohmann/json.hpp>

namespace zelmo::localserver {
namespace {

constexpr const char* DeveloperEmail = "developer@example.test";
// RandomText gives one byte per character, so these are byte counts too: an AES-192 key and one
// AES block.
constexpr std::size_t AesKeyLength = 24;
constexpr std::size_t AesVectorLength = 16;

/// Fourteen characters that pass the password rules.
std::string FreshPassword()
{
    // The prefix guarantees the upper case letter, lower case letter and digit that
    // Backend::SignUp demands and that random text alone might lack. 3 + 11 characters make 14.
    return "Aa1" + RandomText(11);
}

nlohmann::json Hosts(const std::string& address)
{
    return {{"api", address}, {"accountApi", address}, {"graphQL", address}, {"businessWeb", address}};
}

nlohmann::json Stores()
{
    const auto ids = [](const char* appId, const char* appStoreId) {
        return nlohmann::json{{"appId", appId}, {"appStoreId", appStoreId}};
    };
    return {{"combined", ids("test.example.zelmo.games", "")},
            {"plexaro", ids("test.example.zelmo.plexaro", "1001")},
            {"tepanyo", ids("test.example.zelmo.tepanyo", "1002")},
            {"drenchford", ids("test.example.zelmo.drenchford", "1003")},
            {"drenchfordConsumer", ids("test.example.zelmo.drenchfordplay", "1005")},
            {"companion", ids("test.example.trovalo", "1004")},
            {"fallback", ids("test.example.zelmo.trovalo", "1004")}};
}

nlohmann::json DeveloperSettings(Backend& backend)
{
    Store& store = backend.store;
    const std::string password = store.Secret("test password", FreshPassword());
    // The account is looked up first because SignUp refuses an address that is taken. It must get
    // the same password that the settings hand out below, which is why the password is fetched
    // before.
    const auto known = store.AccountByEmail(DeveloperEmail);
    const Account developer = known ? *known : backend.SignUp(DeveloperEmail, password);

    // TokenFor makes a different token each time; passing it through Secret keeps the first one,
    // so testToken stays the same.
    return {{"testToken", store.Secret("test token", backend.TokenFor(developer.id))},
            {"campaignAccessKey", backend.campaignAccessKey},
            {"campaignJobId", SampleJob::Id},
            {"aesKey", store.Secret("AES key", RandomText(AesKeyLength))},
            {"aesVector", store.Secret("AES vector", RandomText(AesVectorLength))},
            {"apiAccessKey", backend.developerKeys.accessKey},
            {"apiSecretKey", backend.developerKeys.secretKey},
            {"testEmail", "api-test@example.test"},
            {"testPassword", password}};
}

} // namespace

nlohmann::json MakeAppSettings(Backend& backend)
{
    const std::string& address = backend.address;
    return {{"hosts", Hosts(address)},
            {"stagingHosts", Hosts(address + std::string(StagingPrefix))},
            {"apiAccessKey", backend.appKeys.accessKey},
            {"apiSecretKey", backend.appKeys.secretKey},
            {"supportEmail", "support@example.test"},
            {"webSupportEmail", "web-support@example.test"},
            {"webSite", address + "/pages"},
            {"signInPage", address + "/signin"},
            {"backupLogURL", address + "/inputs/" + backend.backupInputToken},
            {"stores", Stores()},
            {"developer", DeveloperSettings(backend)}};
}

} // namespace zelmo::localserver
