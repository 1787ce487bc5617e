/*
 * Remembers a field's key and writes its translation whenever the object is enabled, the language
 * changes or the field is found empty.
 */
#include "core/text/LocalizeStaticUIText.h"

#include "core/text/Localizer.h"
#include "engine/ui/Text.h"

namespace zelmo {

void LocalizeStaticUIText::SetKey(std::string key)
{
    // This must come first, or a later first call would replace the new key with the field's text.
    Initialize();
    localizeIDText = std::move(key);
    txt->text.clear();
    Localize();
}

void LocalizeStaticUIText::OnEnable()
{
    Initialize();
    Localize();
}

void LocalizeStaticUIText::OnUpdate()
{
    if (txt->text.empty())
        Localize();
}

void LocalizeStaticUIText::Initialize()
{
    if (txt)
        return;
    txt = Get<Text>();
    // Taken before the first translation overwrites it.
    localizeIDText = txt->text;
    Localizer::OnChangeLanguage.Add(*this, &LocalizeStaticUIText::Localize);
}

void LocalizeStaticUIText::Localize()
{
    // An inactive object misses a language change here and catches up in `OnEnable`.
    if (Object().IsActive() && !localizeIDText.empty())
        Localizer::Show(*txt, localizeIDText);
}

} // namespace zelmo
