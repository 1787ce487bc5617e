#pragma once

#include <string>
#include <string_view>

namespace zelmo {

class SceneObject;

namespace tepanyo {

/// Puts a text into the text renderer at a path below `root`. One that is not there is skipped.
void SetLabel(const SceneObject& root, std::string_view path, std::string text);
/// The same with the text of a string-table key.
void LocalizeLabel(const SceneObject& root, std::string_view path, std::string_view key);
/// Localizes the label of each station that is a child of `stations`.
void LocalizeStationLabels(const SceneObject& stations);

} // namespace tepanyo

} // namespace zelmo
