#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace zelmo {

/// What differs from one deployment to the next. It all comes from one JSON file, whose keys are the names of
/// these fields; nothing is built in.
struct Settings {
    /// Addresses without a trailing slash.
    struct Hosts {
        std::string api;
        std::string accountApi;
        std::string graphQL;
        std::string businessWeb;
    };

    struct StoreIds {
        std::string appId; ///< the package id
        std::string appStoreId;
    };

    struct Stores {
        StoreIds combined;
        StoreIds plexaro;
        StoreIds tepanyo;
        StoreIds drenchford;
        StoreIds drenchfordConsumer; ///< another edition, which the front end only links to
        StoreIds companion;
        StoreIds fallback; ///< where a link to an unknown app leads
    };

    /// For the debug tools. The whole section may be left out.
    struct Developer {
        std::string testToken;
        std::string campaignAccessKey;
        int campaignJobId = 0;
        std::string aesKey;
        std::string aesVector;
        std::string apiAccessKey;
        std::string apiSecretKey;
        std::string testEmail;
        std::string testPassword;
    };

    Hosts hosts;
    Hosts stagingHosts;
    std::string apiAccessKey;
    std::string apiSecretKey;
    std::string supportEmail;
    std::string webSupportEmail;
    std::string webSite; ///< the maker's public site, which has the terms and privacy pages
    std::string signInPage;
    std::string backupLogURL;
    Stores stores;
    Developer developer;

    /// What is wrong is logged as one error that names `source`.
    static std::optional<Settings> Parse(std::string_view json, std::string_view source);
    static std::optional<Settings> Load(const std::filesystem::path& file);

    /// Those of this process, set before the engine starts.
    static const Settings& Current();
    static void Use(Settings settings);
};

} // namespace zelmo
