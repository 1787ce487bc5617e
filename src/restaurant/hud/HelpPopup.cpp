/*
 * Drives one help label through two states, with the movement tied to entering and leaving Show. A
 * text is accepted only while the popup rests, and only the same text can send it away again. init
 * must come first, because it finds the label that the other calls write to.
 */
#include "restaurant/hud/HelpPopup.h"

#include "core/text/Localizer.h"
#include "engine/draw/TextRenderer.h"
#include "engine/platform/Log.h"
#include "engine/tween/Tween.h"

namespace zelmo {

namespace {

constexpr float SlideSeconds = 0.4F;

} // namespace

void HelpPopup::InitStates()
{
    AddState({.name = States::Show,
              .OnStateBegin = [this] { SlideTo(ShownPlace); },
              .OnStateEnd = [this] { SlideTo(HiddenPlace); }});
    // Hide needs no action, since leaving Show already starts the slide out.
    AddState({.name = States::Hide});
}

void HelpPopup::init()
{
    helpText = Object().Find<TextRenderer>("HelpText");
    Rest();
}

bool HelpPopup::fillPopupText(const std::string& errorText, bool isCritical)
{
    if (IsInState(States::Show))
        return false;
    critical = isCritical;
    helpText->text = errorText;
    Log::Info("*****SHOWING CONFUSION POPUP");
    GotoState(States::Show);
    return true;
}

bool HelpPopup::emptyPopupText(const std::string& errorText)
{
    if (!IsInState(States::Show) || helpText->text != errorText)
        return false;
    Log::Info("*****HIDING CONFUSION POPUP");
    Rest();
    return true;
}

void HelpPopup::Rest()
{
    helpText->text = Localizer::LocalizeText(SUCCESS_TEXT);
    critical = false;
    GotoState(States::Hide);
}

void HelpPopup::SlideTo(Vec3 place)
{
    // A slide still running would pull against the new one.
    Tween::KillAll(Object());
    Tween::Move(Object(), place, SlideSeconds).With(Ease::Linear);
}

} // namespace zelmo
