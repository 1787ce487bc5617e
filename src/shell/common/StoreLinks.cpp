#include "shell/common/StoreLinks.h"

#include "core/services/GameInfo.h"
#include "engine/platform/Links.h"

namespace zelmo {
namespace {

struct StoreApp {
    std::string_view key;
    std::string_view gameName;
    Settings::StoreIds Settings::Stores::*ids;
};

constexpr StoreApp Apps[] = {
    {"zelmo-df", GameInfo::GameNameDF, &Settings::Stores::drenchfordConsumer},
    {"zelmo-dfb", "Drenchy", &Settings::Stores::drenchford},
    {"zelmo-px", GameInfo::GameNamePX, &Settings::Stores::plexaro},
    {"zelmo-ty", GameInfo::GameNameTY, &Settings::Stores::tepanyo},
    {"zelmoapp", "", &Settings::Stores::companion},
};

constexpr StoreApp AnyOtherApp{"", "", &Settings::Stores::fallback};

const StoreApp& AppOf(std::string_view key)
{
    const auto* app = std::ranges::find(Apps, key, &StoreApp::key);
    return app == std::end(Apps) ? AnyOtherApp : *app;
}

} // namespace

void OpenStorePage(std::string_view appKey)
{
    Log::Info("{} button pressed", appKey);
    Log::Info("android store");
    Links::OpenStorePage((Settings::Current().stores.*AppOf(appKey).ids).appId);
}

bool IsRunningApp(std::string_view appKey, std::string_view gameName)
{
    return !gameName.empty() && AppOf(appKey).gameName == gameName;
}

} // namespace zelmo
