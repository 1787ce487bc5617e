/*
 * Text goes into the scene by path from a root object. The localizing functions first turn a
 * string-table key into text, and a station's key comes from its emotion; everything then passes
 * through one setter.
 */
#include "restaurant/Labels.h"

#include "core/text/Localizer.h"
#include "engine/draw/TextRenderer.h"
#include "restaurant/floor/Station.h"

namespace zelmo::tepanyo {

void SetLabel(const SceneObject& root, std::string_view path, std::string text)
{
    if (auto* label = root.Find<TextRenderer>(path))
        label->text = std::move(text);
}

void LocalizeLabel(const SceneObject& root, std::string_view path, std::string_view key)
{
    SetLabel(root, path, Localizer::LocalizeText(key));
}

void LocalizeStationLabels(const SceneObject& stations)
{
    for (const Station* station : stations.GetAllInChildren<Station>())
        LocalizeLabel(station->Object(), "Text", StationLabelKey(station->emotion));
}

} // namespace zelmo::tepanyo
