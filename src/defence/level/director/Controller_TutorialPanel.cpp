/*
 * Steps through a list of slides, of which one exists at a time as a child object. The next and
 * previous buttons lead to TurnTo, which limits the index, then refreshes buttons and slide.
 * Ending the panel reports completion and switches its object off.
 */
#include "defence/level/director/Controller_TutorialPanel.h"

#include "defence/level/buttons/SpriteButton.h"
#include "engine/platform/Log.h"

namespace zelmo {

void Controller_TutorialPanel::OnStart()
{
    Bind("NextButton", "next", &Controller_TutorialPanel::OnPressed_Next);
    Bind("PreviousButton", "previous", &Controller_TutorialPanel::OnPressed_Previous);
    Bind("EndButton", "end", &Controller_TutorialPanel::OnPressed_End);
    // Called directly rather than through TurnTo, so that opening the panel plays no sound.
    ShowSlide();
}

void Controller_TutorialPanel::Bind(std::string_view buttonName, std::string_view role,
                                    void (Controller_TutorialPanel::*handler)())
{
    if (auto* button = Object().Find<SpriteButton>(buttonName))
        button->OnPressed.Add(*this, handler);
    else
        Log::Warning("Controller_TutorialPanel has no {} button", role);
}

void Controller_TutorialPanel::TurnTo(int index)
{
    // Going on from the last of five slides asks for 5 and gets 4; the slide is then rebuilt and
    // the sounds still play.
    slideIndex = std::clamp(index, 0, LastIndex());
    ShowFittingButtons();
    ShowSlide();
    SoundManager_DF::Play(tapSound);
    SoundManager_DF::Play(professorSound);
}

void Controller_TutorialPanel::OnPressed_End()
{
    SoundManager_DF::Play(tapSound);
    // Listeners are told while the panel is still active.
    NotifyComplete();
    Object().SetActive(false);
}

void Controller_TutorialPanel::ShowSlide()
{
    if (slideObject)
        slideObject->Destroy();
    // With no slides the index is still 0, so the list must be checked before it is read.
    if (!slides.empty())
        slideObject = Object().AddChild(slides[slideIndex]).SetPosition(slidePosition->Position());
}

void Controller_TutorialPanel::ShowFittingButtons()
{
    const auto show = [this](std::string_view name, bool shown) {
        if (SceneObject* button = Object().Find(name))
            button->SetActive(shown);
    };
    show("PreviousButton", slideIndex > 0);
    show("NextButton", slideIndex < LastIndex());
    // With one slide or none, this is the only button of the three that shows.
    show("EndButton", slideIndex == LastIndex());
}

} // namespace zelmo
