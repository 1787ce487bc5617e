#pragma once

#include "engine/scene/Component.h"

#include <string>

namespace zelmo {

/// Localizes a sibling's text once. A scene pairs a world text, which shows in Latin-script languages, with a
/// UI text, which shows in the others.
class LocalizeComponent final : public Component {
public:
    std::string TextObjectName = "Replace Me"; ///< a child of this object's parent
    /// "SpriteTextMesh" or "TextMesh" for a `TextRenderer`, "Text" for a UI `Text`.
    std::string TextObjectType = "SpriteTextMesh";

private:
    void OnStart() override;
};

} // namespace zelmo
