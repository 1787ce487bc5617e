#include "shell/common/ShellPart.h"

#include "engine/platform/Log.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextField.h"
#include "shell/common/ErrorPopup.h"

namespace zelmo {

SceneObject& ShellPart::At(std::string_view path) const
{
    SceneObject* object = canvas->Find(path);
    if (!object)
        Log::Fatal("The canvas has no \"{}\"", path);
    return *object;
}

bool ShellPart::CloseFirstShown(std::initializer_list<std::string_view> paths) const
{
    const auto open = std::ranges::find_if(paths, [this](std::string_view path) { return IsShown(path); });
    if (open != paths.end())
        Hide(*open);
    return open != paths.end();
}

void ShellPart::SetText(std::string_view path, std::string text) const
{
    At<Text>(path).text = std::move(text);
}

std::string& ShellPart::FieldText(std::string_view path) const
{
    return At<TextField>(path).text;
}

ErrorPopup& ShellPart::Errors() const
{
    return At<ErrorPopup>(ErrorPopup::Name);
}

std::string InForm(std::string_view view, std::string_view name)
{
    return fmt::format("{}/Viewport/Content/{}", view, name);
}

std::string InWindow(std::string_view panel, std::string_view name)
{
    return fmt::format("{}/ScrollWindow/ScrollContent/{}", panel, name);
}

} // namespace zelmo
