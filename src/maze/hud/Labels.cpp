/*
 * Hands labels and keys to the localizer; a path without a label is skipped quietly, so one call
 * serves scenes with and without it.
 */
#include "maze/hud/Labels.h"

#include "core/text/Localizer.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Text.h"

namespace zelmo {

void LocalizeLabelAt(std::string_view path, std::string_view key)
{
    if (Text* label = Scene::Find<Text>(path))
        Localizer::Show(*label, key);
}

void LocalizeExclamation(Text& label, std::string_view key)
{
    Localizer::Show(label, fmt::format("{}+++!", key));
}

} // namespace zelmo
