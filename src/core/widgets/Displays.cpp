/*
 * Builds the pieces that show something: images, labels, progress bars and spinners. A label's
 * size and colour come from its options if set there, else from its role by way of the theme.
 * AddLabel also looks at the parent, because labels directly on a popup's card may shrink. A
 * spinner turns itself on each update, while a bar's fill stays where the caller puts it.
 */
#include "core/widgets/Widgets.h"

#include "core/text/LocalizeStaticUIText.h"
#include "engine/scene/Time.h"

namespace zelmo {
namespace {

class Spinner final : public Component {
    static constexpr float DegreesPerSecond = 360;

    // The angle is computed from the clock rather than summed up, so it gathers no error and all
    // spinners turn in step. At 1.25 seconds -450 becomes -90.
    void OnUpdate() override { Object().SetLocalAngle(std::fmod(-DegreesPerSecond * Time::Real(), 360.0F)); }
};

float SizeFor(TextRole role, const Theme& theme)
{
    switch (role) {
    case TextRole::Title:
        return theme.titleSize;
    case TextRole::Heading:
        return theme.headingSize;
    case TextRole::Caption:
        return theme.captionSize;
    case TextRole::Body:
        break;
    }
    return theme.bodySize;
}

} // namespace

Sprite CommonIcon(std::string_view name)
{
    return Sprite::Load("common/icons", name);
}

Image& AddImage(SceneObject& parent, std::string name, Sprite sprite, Vec2 size)
{
    // Only a size of zero both ways is replaced by the sprite's; 0 by 48 is passed on as it is.
    if (size == Vec2(0) && sprite)
        size = sprite.PixelSize();
    return AddBox(parent, std::move(name)).Sized(size.x, size.y).Object().Add<Image>(std::move(sprite));
}

Text& AddLabel(SceneObject& parent, std::string name, std::string key, const LabelOptions& options)
{
    const Theme& theme = ThemeOf(parent);
    // A size of zero or less counts as not given.
    const float size = options.size > 0 ? options.size : SizeFor(options.role, theme);
    const Color color =
        options.color.value_or(options.role == TextRole::Caption ? theme.mutedText : theme.text);

    auto& label = parent.AddChild(std::move(name)).Add<Text>(std::move(key), size, color);
    label.align = options.align;
    if (options.role == TextRole::Title || options.role == TextRole::Heading)
        label.weight = FontWeight::Bold;
    // The key was moved into the label above, so the test has to read it from there.
    if (!label.text.empty())
        label.Object().Add<LocalizeStaticUIText>();
    // This asks the direct parent only: the text of a button on the card has the button as its
    // parent and does not give way. The caption size, 14 by default, is the floor for shrinking.
    if (parent.Get<PopupCard>()) {
        label.Box().Shrink();
        label.ellipsis = true;
        label.minSize = theme.captionSize;
    }
    return label;
}

Text& AddTitle(SceneObject& parent, std::string key)
{
    return AddLabel(parent, "Text_Title", std::move(key), {.role = TextRole::Title});
}

Image& AddProgressBar(SceneObject& parent, std::string name)
{
    const Theme& theme = ThemeOf(parent);
    SceneObject& track = AddBox(parent, std::move(name)).Sized(0, theme.spacing).Object();
    track.Add<Image>(theme.outline, theme.radius);
    auto& fill = track.AddChild("Fill").Add<Image>(theme.primary, theme.radius);
    fill.fillAmount = 0;
    return fill;
}

Image& AddSpinner(SceneObject& parent, std::string name)
{
    const Theme& theme = ThemeOf(parent);
    Image& ring = AddImage(parent, std::move(name), CommonIcon("spinner"), Vec2(theme.controlHeight));
    ring.color = theme.primary;
    ring.Object().Add<Spinner>();
    return ring;
}

} // namespace zelmo
