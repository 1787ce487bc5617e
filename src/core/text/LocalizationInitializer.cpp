/*
 * Sets up the texts once per run, language first and tables second, and can read the tables again
 * later.
 */
#include "core/text/LocalizationInitializer.h"

#include "core/text/Localizer.h"
#include "engine/platform/Device.h"

namespace zelmo {

void LocalizationInitializer::OnStart()
{
    if (std::exchange(*Localizer::Initialized, true))
        return;
    // `AddContent` keeps only the texts of the current language, so the language has to be settled
    // before the tables are read.
    if (!*Localizer::Overridden)
        Localizer::SetLanguage(Device::SystemLanguage());
    for (const char* file :
         {LOCALIZED_COMMON_FILE, LOCALIZED_GAME_FILE, LOCALIZED_ZELMOS_FILE, LOCALIZED_SERVER_FILE})
        Localizer::AddContent(file, file);
    // The event sent by `SetLanguage` came before there were any texts to show.
    Localizer::SendUpdateEvent();
}

void LocalizationInitializer::LocalizerUpdate()
{
    // `AddContent` skips a path it already knows, so without this nothing would be read again.
    Localizer::ClearPaths();
    for (const char* file : {LOCALIZED_COMMON_FILE, LOCALIZED_GAME_FILE, LOCALIZED_ZELMOS_FILE})
        Localizer::AddContent(file);
}

} // namespace zelmo
