/*
 * Builds the object that carries the services and makes a program's first scene bring it along.
 * `ServiceObjectTemplate` pairs the object's name with its build function, and `AsFirstScene`
 * hands that template to an initializer when the scene is built. The build function adds the
 * services one after the other and ties some together by events, so that the saves follow the
 * account and a level list reaches the maze.
 */
#include "app/ServiceObject.h"

#include "core/input/InputManager.h"
#include "core/save/GameDataManager.h"
#include "core/services/GameInfo.h"
#include "core/services/Lookup.h"
#include "core/services/SceneManager_DF.h"
#include "core/services/SingletonInitializer.h"
#include "core/services/VibrationManager.h"
#include "core/sound/SoundSingletonInitializer.h"
#include "core/text/LocalizationInitializer.h"
#include "debug/overlays/DebugManager.h"
#include "defence/creeps/track/SpatialQueryManager.h"
#include "defence/level/SoundManager_DF.h"
#include "maze/LevelController_PX.h"
#include "maze/SoundManager_PX.h"
#include "restaurant/GameDataTracker.h"
#include "restaurant/LevelManager.h"
#include "restaurant/SoundManager_TY.h"
#include "server/ReceiveMessages.h"
#include "server/UserAuthenticator.h"
#include "telemetry/GameStartNotifier.h"
#include "telemetry/Logger.h"

namespace zelmo {
namespace {

/// Services start, and hear of the quit, in this order. `GameInfo` must be first: the others ask it for the
/// product.
/// The saved record follows the account: the user's own file once the user's record is fetched, the default
/// one after a sign-out.
GameDataManager& ConnectToAccounts(GameDataManager& saves)
{
    // The user id is read when the event comes, not here, where the services are still being put
    // together. Both handlers are registered under `saves` as their owner.
    UserAuthenticator::OnGetUser.Add(saves,
                                     [&saves] { saves.SwitchToUser(Lookup<UserAuthenticator>()->UID); });
    UserAuthenticator::OnLogout.Add(saves, &GameDataManager::ForgetUser);
    return saves;
}

void BuildServiceObject(SceneObject& services)
{
    services.Add<GameInfo>();
    services.Add<UserAuthenticator>();
    // `Reinitialize` is called without an object, so the logger stands in as the handler's owner.
    Logger::OnLevelList.Add(services.Add<Logger>(), LevelController_PX::Reinitialize);
    services.Add<GameStartNotifier>();
    ConnectToAccounts(services.Add<GameDataManager>()).filename = "savegame.xml";
    services.Add<InputManager>();
    services.Add<SceneManager_DF>();
    services.Add<VibrationManager>();
    services.Add<DebugManager>();

    services.Add<SpatialQueryManager>();
    services.Add<GameDataTracker>();
    services.Add<LevelManager>();

    auto& sounds = services.Add<SoundSingletonInitializer>();
    // These are templates, not live sound managers. `CreateSoundManager` is later called with the
    // code of the game, as `DirectStart` does.
    sounds.mazeSounds = MazeSoundsTemplate();
    sounds.defenceSounds = SoundManager_DF::MakeTemplate();
    sounds.restaurantSounds = SoundManager_TY::MakeTemplate();
}

} // namespace

Template ServiceObjectTemplate()
{
    return {std::string(ServiceObjectName), BuildServiceObject};
}

SceneEntry AsFirstScene(SceneEntry entry)
{
    // The entry's own build function is moved into the new one, which adds the initializers before
    // the scene's own objects.
    entry.build = [buildOwn = std::move(entry.build)](Scene& scene) {
        scene.Add("StaticGlobalsInitializer").Add<StaticGlobalsInitializer>(ServiceObjectTemplate());
        scene.Add("LocalizationInitializer").Add<LocalizationInitializer>();
        scene.Add("ReceiveMessages").Add<ReceiveMessages>();
        buildOwn(scene);
    };
    return entry;
}

} // namespace zelmo
