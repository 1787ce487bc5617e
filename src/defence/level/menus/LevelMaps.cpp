/*
 * Moves the main camera between the pages of the map and between the menu and its levels, and
 * opens the level of a pressed unit. A swipe reaches updateSelectedMap through HandleSwipe; that
 * method alone changes the selected index, and it also removes open level windows before it starts
 * the pan.
 */
#include "defence/level/menus/LevelMaps.h"

#include "core/input/InputListener.h"
#include "defence/level/buttons/SpriteButton.h"
#include "defence/level/menus/LevelSelect.h"
#include "defence/level/menus/Navigation.h"
#include "engine/draw/Camera.h"
#include "engine/platform/Log.h"

namespace zelmo {

namespace {

constexpr float PanSeconds = 0.5F;
constexpr Vec3 ViewOfMap{0, 0, -100};
constexpr Vec3 ViewOfMenu{0, 0, -50};
constexpr Vec3 ViewOfLevels{36, 0, -50};

Tween PanTo(Vec3 place)
{
    return Tween::Move(Camera::Main()->Object(), place, PanSeconds);
}

} // namespace

void LevelSelectMapManager::OnStart()
{
    for (LevelSelectMap* map : Object().GetAllInChildren<LevelSelectMap>())
        levelSelectMaps.emplace_back(map);
    updateSelectedMap(0);

    auto* listener = Get<InputListener>();
    if (!listener)
        return Log::Warning("LevelSelectMapManager has no input listener");
    listener->OnFingerDown.Add(*this, [] { return true; });
    listener->OnFingerSwipe.Add(*this, &LevelSelectMapManager::HandleSwipe);
}

void LevelSelectMapManager::updateSelectedMap(int index)
{
    // An index outside the list is dropped, so HandleSwipe needs no check of its own: with three
    // maps, a left swipe on index 2 asks for 3 and nothing moves. An empty list is covered too.
    if (index < 0 || index >= std::ssize(levelSelectMaps))
        return;
    selectedMapIndex = index;
    for (const auto* window : Object().GetAllInChildren<LevelSelectWindow>())
        window->Object().Destroy();
    // The last pan may still be running after a quick second swipe, and two tweens would then move
    // the same camera.
    cameraMove.Kill();
    cameraMove = PanTo(levelSelectMaps[index]->Object().Position() + ViewOfMap).With(Ease::InOutCubic);
}

bool LevelSelectMapManager::HandleSwipe(int, Vec2, SwipeDirection direction, float)
{
    if (direction == SwipeDirection::Left)
        updateSelectedMap(selectedMapIndex + 1);
    else if (direction == SwipeDirection::Right)
        updateSelectedMap(selectedMapIndex - 1);
    return true;
}

void LevelSelectController::OnCreate()
{
    const SceneObject* holder = Scene::Find("LevelUnitHolder");
    if (!holder)
        return Log::Error("The level-select screen has no object filled with level units");
    for (SpriteButton* button : holder->GetAllInChildren<SpriteButton>())
        button->OnPressed.Add(*this, &LevelSelectController::HandlePress);
}

void LevelSelectController::HandlePress(SpriteButton& pressed)
{
    // The flag is set only after a unit was found, so a press on a button without one does not use
    // up the single choice.
    if (const auto* unit = pressed.Get<Controller_LevelUnit>(); unit && !std::exchange(chosen, true))
        OpenScene(unit->levelName, true);
}

void Controller_Play::GotoLevelSelect()
{
    PanTo(ViewOfLevels);
}

void Controller_BackButton::GotoLevelSelect()
{
    PanTo(ViewOfMenu);
}

} // namespace zelmo
