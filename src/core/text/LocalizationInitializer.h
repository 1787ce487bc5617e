#pragma once

#include "engine/scene/Component.h"

namespace zelmo {

/// The first one of a run chooses the language and installs the string tables in the data folder.
class LocalizationInitializer final : public Component {
public:
    static constexpr const char* LOCALIZED_COMMON_FILE = "LocalizedText.xml";
    static constexpr const char* LOCALIZED_GAME_FILE = "GameLocalizedText.xml";
    static constexpr const char* LOCALIZED_ZELMOS_FILE = "ZelmosLocalizedText.xml";
    static constexpr const char* LOCALIZED_SERVER_FILE = "ServerMessages.xml";

    /// Reads the installed tables again, all but the server's messages.
    static void LocalizerUpdate();

private:
    void OnStart() override;
};

} // namespace zelmo
