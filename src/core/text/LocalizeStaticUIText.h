#pragma once

#include "engine/scene/Component.h"

#include <string>

namespace zelmo {

class Text;

/// Keeps the `Text` on its object in the current language. What the field was built with is the key.
class LocalizeStaticUIText final : public Component {
public:
    const std::string& Key() const { return localizeIDText; }
    /// Shows another key from now on.
    void SetKey(std::string key);

private:
    void OnEnable() override;
    void OnUpdate() override;

    void Initialize();
    void Localize();

    std::string localizeIDText;
    Ref<Text> txt;
};

} // namespace zelmo
