/*
 * Shows the level's subobjective for a given time and then reports completion, so that whoever
 * activated it can go on. The display starts out cleared, Activate fills it, and HideAfter clears
 * it again before it raises NotifyComplete.
 */
#include "defence/level/director/SignalEventListener.h"

#include "core/text/Localizer.h"
#include "defence/level/objectives/Subobjective.h"
#include "engine/draw/TextRenderer.h"
#include "engine/platform/Log.h"

namespace zelmo {

void SignalEventListener_SubobjectiveText::OnStart()
{
    Show({}, {});
    if (Subobjective::Find())
        return;
    Log::Warning("No object named \"Subobjective\" found in level or no subobjective component attached to "
                 "the object");
    NotifyComplete();
}

void SignalEventListener_SubobjectiveText::Activate(float seconds)
{
    if (const auto* goal = Subobjective::Find())
        Show(Localizer::LocalizeText(goal->title), goal->GetDescription());
    // Runs even without a subobjective, since the caller still waits for NotifyComplete.
    Start(HideAfter(seconds));
}

Routine SignalEventListener_SubobjectiveText::HideAfter(float seconds)
{
    co_await Seconds(seconds);
    Show({}, {});
    NotifyComplete();
}

void SignalEventListener_SubobjectiveText::Show(std::string title, std::string description)
{
    // An empty description hides the decorations, so Show({}, {}) clears the whole display. A
    // missing decoration is passed over without a warning, unlike a missing text.
    for (const char* decoration : {"Hat", "Board"})
        if (auto* sprite = Object().Find<Renderer>(decoration))
            sprite->visible = !description.empty();
    SetText("Title", std::move(title));
    SetText("Description", std::move(description));
}

void SignalEventListener_SubobjectiveText::SetText(std::string_view childName, std::string text)
{
    if (auto* display = Object().Find<TextRenderer>(childName))
        display->text = std::move(text);
    else
        Log::Warning("SignalEventListener_SubobjectiveText can't find a child named {}", childName);
}

} // namespace zelmo
