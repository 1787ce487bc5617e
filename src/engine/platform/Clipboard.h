#pragma once

#include "engine/scene/Module.h"

#include <string>

namespace zelmo {

/// The system's clipboard, or one of the app's own while there is no window on a screen.
class Clipboard final : public Module<Clipboard> {
public:
    static std::string Text();
    static void SetText(std::string text);

private:
    std::string ownText;
};

} // namespace zelmo
