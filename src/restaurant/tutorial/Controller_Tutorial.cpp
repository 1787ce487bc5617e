#include "restaurant/tutorial/Controller_Tutorial.h"

#include "core/text/Localizer.h"
#include "engine/scene/SceneLoader.h"
#include "engine/ui/Text.h"
#include "restaurant/GameDataTracker.h"
#include "restaurant/SoundManager_TY.h"
#include "telemetry/Logger.h"

namespace zelmo {

namespace {

constexpr float ChefSeconds = 2;
constexpr float MealSeconds = 4;

struct Panel {
    std::string_view number;
    StateName state;
    std::string_view instructionKey;
    std::string_view served;
};

constexpr std::array<Panel, 12> Panels{{
    {"1", Controller_Tutorial::States::Tutorial1, "Read_your_customers_emotions", "0"},
    {"1_5", Controller_Tutorial::States::Tutorial1_5, "Click_thes_to_explore_the_scene", "0"},
    {"2", Controller_Tutorial::States::Tutorial2, "Youre_the_waiter_Read_your_customers_emotions", "0"},
    {"3", Controller_Tutorial::States::Tutorial3, "Tap_on_the_customer_to_take_her_order", "0"},
    {"4", Controller_Tutorial::States::Tutorial4, "The_customer_is_happy_Tap_on_the_Happy_dish", "0"},
    {"4_5", Controller_Tutorial::States::Tutorial4_5, "Wait_while_the_chef_makes_a_Happy_dish", "0"},
    {"5", Controller_Tutorial::States::Tutorial5, "Great_the_dish_is_ready", "0"},
    {"6", Controller_Tutorial::States::Tutorial6, "Tap_on_the_customer_again", "0"},
    {"6_5", Controller_Tutorial::States::Tutorial6_5, "Wait_for_her_to_finish_her_meal", "1"},
    {"7", Controller_Tutorial::States::Tutorial7, "Pick_up_the_empty_dish", "1"},
    {"8", Controller_Tutorial::States::Tutorial8, "Empty_dishes_go_in_the_sink", "1"},
    {"9", Controller_Tutorial::States::Tutorial9,
     "Remember_you_have_a_few_Any_Mood_dishes+++\\n+++Dont_worry_if_you_dont_get_it_right_away", "1"},
}};

/// A text that one panel has besides its instruction.
struct Caption {
    std::string_view panel;
    std::string_view path;
    std::string_view key;
};

constexpr std::array<Caption, 13> Captions{{
    {"1", "Button_Next/Text", "Next"},
    {"1_5", "Button/Text", "Begin_Tutorial"},
    {"1_5", "Info_Waiter/Text", "Youre_the_waiter_Tap_the_screen"},
    {"1_5", "Info_Sink/Text", "This_is_the_sink_where_the_empty"},
    {"1_5", "Info_LevelTimer/Text", "Each_level_is_about_2_minutes"},
    {"1_5", "Info_Stations/Text", "These_are_the_dishes_youll_be_serving"},
    {"1_5", "Info_AnyMood/Text", "The_Any_Mood_dish_works_for_all_emotions"},
    {"1_5", "Info_Customer/Text", "Your_customer_read_her_mood_to_pick_the_right_dish"},
    {"1_5", "Info_CustomerSatisfaction/Text", "The_customer_timer_if_it_runs_out"},
    {"2", "Button/Text", "Ok_Button"},
    {"4", "Text_PickTheDish", "Pick_the_right_dish"},
    {"9", "Button_Play/Text", "Play_now"},
    {"9", "Button_Restart/Text", "Restart_Tutorial"},
}};

SceneObject& FindPanel(std::string_view number)
{
    return *Scene::Find(fmt::format("Canvas/Tutorial_Panel_{}", number));
}

void ShowOnly(std::string_view number)
{
    for (const Panel& panel : Panels)
        FindPanel(panel.number).SetActive(panel.number == number);
}

void Localize(const SceneObject& panel, std::string_view path, std::string_view key)
{
    if (auto* field = panel.Find<Text>(path))
        Localizer::Show(*field, key);
}

void Click(std::string_view step, RestaurantSound extraSound = RestaurantSound::NONE)
{
    SoundManager_TY::Play(RestaurantSound::GenClick_01);
    SoundManager_TY::Play(extraSound);
    GameDataTracker::Get().onTutorialInteraction(step);
}

} // namespace

void Controller_Tutorial::InitStates()
{
    for (const Panel& panel : Panels)
        AddState({.name = panel.state, .OnStateBegin = [number = panel.number] { ShowOnly(number); }});
}

void Controller_Tutorial::OnStart()
{
    ChangeLanguage();
    GotoState(States::Tutorial1);
    GameDataTracker::Get().onTutorialStart();
    if (auto* sounds = SoundManager_TY::Find())
        sounds->StartMenuMusic();
}

void Controller_Tutorial::ChangeLanguage()
{
    if (!Scene::Find("Canvas/Tutorial_Panel_1/Popup_Text"))
        return;
    for (const Panel& panel : Panels) {
        const SceneObject& object = FindPanel(panel.number);
        Localize(object, "Popup_Text", panel.instructionKey);
        Localize(object, "HappyStation/Text_Happy", "Happy");
        Localize(object, "AnyMoodStation/Text_AnyMood", "Any_Mood");
        if (auto* served = object.Find<Text>("Text_Served"))
            served->text = Localizer::LocalizeFormat("X_served", {panel.served});
    }
    for (const Caption& caption : Captions)
        Localize(FindPanel(caption.panel), caption.path, caption.key);
}

void Controller_Tutorial::Advance(std::string_view step, StateName nextState)
{
    Click(step);
    GotoState(nextState);
}

void Controller_Tutorial::Tut4ButtonClicked()
{
    Click("4", RestaurantSound::SushiPrep);
    Start(Pause("4.5", ChefSeconds, States::Tutorial5));
    GotoState(States::Tutorial4_5);
}

void Controller_Tutorial::Tut6ButtonClicked()
{
    Click("6", RestaurantSound::CustomerEat);
    Start(Pause("6.5", MealSeconds, States::Tutorial7));
    GotoState(States::Tutorial6_5);
}

void Controller_Tutorial::Tut9ButtonClicked()
{
    Click("9");
    if (auto* logger = FindService<Logger>())
        logger->forceBatch();
    SceneLoader::Load("Game");
}

void Controller_Tutorial::RestartButtonClicked()
{
    Click("0");
    SceneLoader::Load("Tutorial");
}

Routine Controller_Tutorial::Pause(std::string step, float seconds, StateName nextState)
{
    GameDataTracker::Get().onTutorialInteraction(step);
    co_await Seconds(seconds);
    GotoState(nextState);
}

} // namespace zelmo
