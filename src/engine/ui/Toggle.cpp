#include "engine/ui/Toggle.h"

namespace zelmo {

void Toggle::Tapped(Vec2)
{
    checked = !checked;
    OnChanged(checked);
}

void Toggle::ShowMark()
{
    if (mark)
        mark->SetActive(checked);
}

} // namespace zelmo
