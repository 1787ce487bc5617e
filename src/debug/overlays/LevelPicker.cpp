/*
 * Offers the levels of the maze game as buttons that load the scene they are labelled with.
 * DebugLevelMenu makes one button for each level from its template, and CheatMenu flips whether
 * the menu is active.
 */
#include "debug/overlays/LevelPicker.h"

#include "core/widgets/ScreenFitting.h"
#include "engine/scene/SceneLoader.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "maze/LevelController_PX.h"

namespace zelmo {

void LevelButton::SetLevel(std::string level)
{
    Level = std::move(level);
    Label->text = Level;
}

void LevelButton::OnClick()
{
    SceneLoader::Load(Level);
}

void DebugLevelMenu::OnStart()
{
    for (const std::string& level : LevelController_PX::GetLevelList())
        Ref(ScrollRect->AddChild(buttonTemplate).Get<LevelButton>())->SetLevel(level);
    Scrollbar->ScrollTo(0);
    // Comes last, once the buttons exist and the list has been scrolled.
    Object().SetActive(false);
}

void DebugLevelPanel::OnStart()
{
    const Canvas* canvas = RootCanvas();
    // Without a root canvas the panel stays where it is.
    if (!canvas)
        return;
    Object().SetParentKeepingLocal(&canvas->Object());
    Object().SetSiblingIndex(0);
    UiRect::Of(Object()).Stretch();
}

void CheatMenu::OnClick()
{
    Menu->Object().SetActive(!Menu->Object().IsActiveSelf());
}

} // namespace zelmo
