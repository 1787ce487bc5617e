/*
 * Refreshes the games board when the scene starts, and leaves at once if all games are completed.
 * It also listens for game starts that fail: the error is shown, and dismissing it runs the
 * inherited logout.
 */
#include "shell/standalone/Controller_GamesStatus.h"

#include "engine/scene/SceneLoader.h"
#include "shell/common/ErrorPopup.h"
#include "shell/common/GameStarter.h"
#include "shell/common/Games.h"
#include "shell/common/GamesBoard.h"
#include "telemetry/Logger.h"

namespace zelmo {

void Controller_GamesStatus::OnStart()
{
    AccountScreen::OnStart();
    Get<GameStarter>()->OnFailed.Add(*this, &Controller_GamesStatus::sessionCreationError);
    At<GamesBoard>("ScrollView_Landing/Viewport/Content").Refresh(*gameInfo);
    if (AllGamesCompleted(*gameInfo))
        SceneLoader::Load("Zelmos");
}

void Controller_GamesStatus::sessionCreationError(const std::string& errorString)
{
    Errors().DisplayNetworkError(errorString);
    Errors().OnDismissed.Add(*this, &Controller_GamesStatus::LogoutButtonClicked);
}

void Controller_GamesStatus::BackButtonClicked()
{
    // Ignored while a session is being created, so that the logout question cannot come up during
    // the request.
    if (!logger->isCreatingSession())
        AccountScreen::BackButtonClicked();
}

} // namespace zelmo
