/*
 * Finds the named text beside its object at the start and either translates it or empties it,
 * depending on the script of the current language.
 */
#include "core/text/LocalizeComponent.h"

#include "core/text/Localizer.h"
#include "engine/draw/TextRenderer.h"
#include "engine/platform/Log.h"
#include "engine/ui/Text.h"

namespace zelmo {

void LocalizeComponent::OnStart()
{
    const SceneObject* target = Object().Parent() ? Object().Parent()->Find(TextObjectName) : nullptr;
    if (!target) {
        Log::Warning("LocalizeComponent:Start: {} does not exist.", TextObjectName);
        return;
    }
    const bool latin = Localizer::latinLanguage();
    const bool wantsWorldText = TextObjectType == "SpriteTextMesh" || TextObjectType == "TextMesh";
    // The text found here is the key. In French the world text is translated and the UI text gets
    // an empty key; in Russian it is the other way round.
    if (auto* worldText = target->Get<TextRenderer>(); worldText && wantsWorldText)
        worldText->text = latin ? Localizer::LocalizeText(worldText->text) : "";
    else if (auto* field = target->Get<Text>(); field && TextObjectType == "Text")
        Localizer::Show(*field, latin ? "" : field->text);
}

} // namespace zelmo
