#pragma once

#include <string_view>

namespace zelmo {

class Text;

/// Shows the text of that key in the label at that path, if the scene has one there.
void LocalizeLabelAt(std::string_view path, std::string_view key);
/// Shows the text of that key with an exclamation mark.
void LocalizeExclamation(Text& label, std::string_view key);

} // namespace zelmo
