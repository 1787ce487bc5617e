#pragma once

/// The pieces by which the front end shows the games and the talents.

#include "shell/common/Games.h"
#include "shell/scenes/Pieces.h"

namespace zelmo {
class GameStarter;
}

namespace zelmo::shell {

/// A scene of the game with its own characters, 320 x 116.
SceneObject& AddGamePicture(SceneObject& parent, const ShellGame& game);
Image& AddGameIcon(SceneObject& parent, std::string name, const ShellGame& game, float size);

/// A white card with the game's picture, name and description. It returns the card; a button or a mark
/// added to it next goes at the end of the texts, through `PutAtCardEnd`.
SceneObject& AddGameCard(SceneObject& parent, std::string name, const ShellGame& game);
UiRect& PutAtCardEnd(UiRect& box);

/// Has the object read the sheets of the games' pictures on other threads while it lasts, for the next board
/// of games, which then need not wait for them.
void ReadActorSheetsAhead(SceneObject& object);
/// Fills a form with the badges and the game panels, and makes it a `GamesBoard`.
void AddGamesBoard(SceneObject& form, GameStarter& starter, bool followsCampaign);

/// "ScrollView_AddZelmoCode".
void AddJobCodeView(SceneObject& canvas, Action back, Action submit);
void AddShareButton(SceneObject& parent);
/// "Popup_ZelmoDescription" with a picture, a title and a description; it returns the card.
SceneObject& AddTalentPopup(SceneObject& canvas);
/// A row of talents that scrolls sideways; it returns the row.
SceneObject& AddTalentStrip(SceneObject& form, std::string name, float height);

/// These two fill the same panel of the common front end and of a scene of its own.
void FillCredits(SceneObject& page, Action back, std::string trademarksKey);
void FillRegisterUpsell(SceneObject& page, std::string title, std::string text, Action back, Action signUp,
                        Action logIn);

} // namespace zelmo::shell
