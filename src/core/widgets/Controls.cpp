/*
 * Builds the controls that a user presses or types into. Each starts from a box, row or column of
 * the shared builders, takes its measures from the parent's theme, and gets its faces, its
 * children and the component that handles input. The colours of a button all come from MainColor
 * and LabelColor, so that its face, icon and text agree. AddFieldButton works on a finished field
 * and changes the layout that AddTextField gave it.
 */
#include "core/widgets/Widgets.h"

namespace zelmo {
namespace {

constexpr float ButtonShadowOpacity = 0.28F;

// The kinds left out, Secondary and Link, have no coloured face, so their main colour goes to the
// label instead.
bool IsFilled(const ButtonOptions& options)
{
    return options.kind == ButtonKind::Primary || options.kind == ButtonKind::Danger;
}

Color MainColor(const ButtonOptions& options, const Theme& theme)
{
    return options.color.value_or(options.kind == ButtonKind::Danger ? theme.danger : theme.primary);
}

Color LabelColor(const ButtonOptions& options, const Theme& theme)
{
    // An explicit label colour wins. Otherwise `color` lands in different places: set on a Primary
    // button it paints the face and leaves the label in onPrimary; set on a Link it paints the
    // label and the icon.
    return options.labelColor.value_or(IsFilled(options) ? theme.onPrimary : MainColor(options, theme));
}

void AddOutlinedFace(SceneObject& object, float radius)
{
    const Theme& theme = ThemeOf(object);
    object.Add<Image>(theme.surface, radius).border = {theme.lineWidth, theme.outline};
}

Button& MakeButton(SceneObject& object, float radius, const ButtonOptions& options)
{
    const Theme& theme = ThemeOf(object);
    const Color color = MainColor(options, theme);
    // The shadow is a faint copy of the face's colour, and its opacity follows the face: an alpha
    // of 1 gives 0.28, one of 0.5 gives 0.14. A Link passes both branches and gets no image at
    // all.
    if (IsFilled(options))
        object.Add<Image>(color, radius).shadow = {.blur = theme.spacing / 2,
                                                   .offset = {0, -theme.spacing / 4},
                                                   .color = color.WithAlpha(color.a * ButtonShadowOpacity)};
    else if (options.kind == ButtonKind::Secondary)
        AddOutlinedFace(object, radius);
    return object.Add<Button>();
}

void AddIcon(SceneObject& button, Sprite icon, const ButtonOptions& options)
{
    const Theme& theme = ThemeOf(button);
    AddImage(button, "Icon", std::move(icon), Vec2(theme.iconSize)).color = LabelColor(options, theme);
}

} // namespace

Button& AddButton(SceneObject& parent, std::string name, std::string key, const ButtonOptions& options)
{
    const Theme& theme = ThemeOf(parent);
    const LayoutStyle centred{
        .spacing = theme.spacing / 2, .padding = Insets::Sides(theme.spacing), .along = Packing::Centre};
    SceneObject& object = AddRow(parent, std::move(name), centred);
    UiRect::Of(object).Sized(0, theme.controlHeight);

    // Added before the text, so that it comes first in the row.
    if (options.icon)
        AddIcon(object, options.icon, options);
    // The label keeps the Body role for its size, and that role does not set a bold weight, so the
    // weight is set here.
    AddLabel(object, "Text", std::move(key), {.color = LabelColor(options, theme)}).weight = FontWeight::Bold;
    return MakeButton(object, theme.radius, options);
}

Button& AddIconButton(SceneObject& parent, std::string name, Sprite icon, const ButtonOptions& options)
{
    const float diameter = ThemeOf(parent).controlHeight;
    SceneObject& object = AddBox(parent, std::move(name)).Sized(diameter, diameter).Object();
    AddIcon(object, std::move(icon), options);
    // The whole side is passed as the corner radius, 48 for a box of 48, which is more than the
    // half that a circle needs.
    return MakeButton(object, diameter, options);
}

TextField& AddTextField(SceneObject& parent, std::string name, const FieldOptions& options)
{
    const Theme& theme = ThemeOf(parent);
    SceneObject& object = AddBox(parent, std::move(name)).Sized(0, theme.controlHeight).Object();
    AddOutlinedFace(object, theme.radius);

    auto& field = object.Add<TextField>();
    field.masked = options.masked;
    // Masking takes precedence: the keyboard asked for in the options is then ignored.
    field.keyboard = options.masked ? KeyboardType::Password : options.keyboard;
    field.size = theme.bodySize;
    field.color = theme.text;
    field.focusColor = theme.primary;
    field.radius = theme.radius;
    field.padding = Insets::Sides(theme.radius);

    const LabelOptions hint{.align = TextAlign::Start, .color = theme.mutedText};
    // Stretched within the same padding as the field, so that the hint stands where the typed text
    // will.
    field.placeholder =
        AddLabel(object, "Placeholder", options.placeholder, hint).Box().Stretch(field.padding).Object();
    return field;
}

Button& AddFieldButton(TextField& field, std::string name, Sprite icon)
{
    const Theme& theme = ThemeOf(field.Object());
    // Widens the right padding from the default 14 to the button's 48, so that text ends before
    // the button. The placeholder was laid out with the old padding and has to be stretched again.
    // The field must have a placeholder, as those from AddTextField do.
    field.padding.right = theme.controlHeight;
    UiRect::Of(*field.placeholder).Stretch(field.padding);

    // A Link has no face of its own, so the field shows through, and the muted colour goes to the
    // icon.
    const ButtonOptions quiet{.kind = ButtonKind::Link, .color = theme.mutedText};
    Button& button = AddIconButton(field.Object(), std::move(name), std::move(icon), quiet);
    button.Box().Place(anchor::Right, {}, Vec2(theme.controlHeight));
    return button;
}

Toggle& AddToggle(SceneObject& parent, std::string name, std::string key)
{
    const Theme& theme = ThemeOf(parent);
    const Vec2 boxSize(theme.iconSize);
    // Half the usual radius, 7 by default. The full 14 would exceed half of the 24-unit box and
    // round it into a circle.
    const float radius = theme.radius / 2;
    // The outer column has the row as its single child and centres it in the height of the
    // control.
    SceneObject& object = AddColumn(parent, std::move(name), LayoutStyle{.along = Packing::Centre});
    UiRect::Of(object).Sized(0, theme.controlHeight).FitHeight();

    SceneObject& row = AddRow(object, "Background");
    SceneObject& box = AddBox(row, "Box").Sized(boxSize.x, boxSize.y).Object();
    box.Add<Image>(theme.surface, radius).border = {theme.lineWidth, theme.mutedText};
    AddLabel(row, "Label", std::move(key), {.align = TextAlign::Left}).Box().Grow();

    // Anchored to the row's left end at the size of the box, so it covers the box rather than
    // standing beside it.
    SceneObject& mark = AddBox(row, "Checkmark").Place(anchor::Left, {}, boxSize).Object();
    // The filled square and the tick share one object, so the toggle's `mark` stands for both.
    mark.Add<Image>(theme.primary, radius);
    mark.Add<Image>(CommonIcon("check"), theme.onPrimary);

    auto& toggle = object.Add<Toggle>();
    toggle.mark = mark;
    toggle.pressedScale = 1;
    return toggle;
}

} // namespace zelmo
