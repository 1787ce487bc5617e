#pragma once

#include "engine/scene/Component.h"

#include <string>

namespace zelmo {

class Text;

/// One entry of a language picker.
class Language_Choice final : public Component {
public:
    Ref<Text> visibleText;
    std::string languageLookup; ///< what the picker passes to `Localizer::SetLanguage`
};

} // namespace zelmo
