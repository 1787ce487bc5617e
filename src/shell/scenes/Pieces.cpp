/*
 * Composes the front end's screens from helpers that add children and components to a scene object
 * and return the part to go on filling. Views, sheets and popups start hidden through MakeView and
 * wait for a screen to switch them on. Scrolling pieces are nested three deep, as view, window and
 * column: the helpers hand out the innermost column, and ViewOf climbs back to the view. Actions
 * travel down by value and end up in a button's OnClick. Children added later lie above earlier
 * ones, so the order of calls decides what covers what.
 */
#include "shell/scenes/Pieces.h"

#include "shell/common/Feedback.h"

namespace zelmo::shell {
namespace {

// Also the indent of a menu row's text. A badge of 36 fits with 12 to spare above, below and on
// either side.
constexpr float RowHeight = 60;
constexpr float BadgeSize = 36;

void AddBackdrop(SceneObject& object)
{
    object.Add<Image>(BackdropArt()).keepAspect = false;
}

void AddRowBadge(SceneObject& row, std::string_view icon)
{
    SceneObject& badge = AddBox(row, "Badge").Place(anchor::Left, {12, 0}, Vec2(BadgeSize)).Object();
    badge.Add<Image>(brand::Indigo.WithAlpha(0.1F), BadgeSize / 3);
    AddImage(badge, "Icon", CommonIcon(icon), Vec2(22)).color = brand::Indigo;
}

} // namespace

Action Hiding(SceneObject& object)
{
    return Call(object, &SceneObject::SetActive, false);
}

Sprite Art(std::string_view name)
{
    return Sprite::Load("shell/art", name);
}

// The splash prepares this same sprite ahead of the introduction, so both take it from here and
// can't drift apart.
Sprite BackdropArt()
{
    return Art("backdrop");
}

SceneObject& AddShellCanvas(Scene& scene)
{
    SceneObject& canvas = AddCanvas(scene, Orientation::Portrait);
    // Has to be the canvas's first child, or it would cover what was added before it.
    AddBackdrop(canvas.AddChild("Backdrop"));
    return canvas;
}

// Call it once for an object, since each call adds both components anew.
SceneObject& MakeView(SceneObject& object)
{
    object.Add<UiGroup>();
    object.Add<Entrance>();
    return object.SetActive(false);
}

SceneObject& AddView(SceneObject& canvas, std::string name)
{
    SceneObject& form = AddForm(canvas, std::move(name));
    // A header at its top then stands where a page's top bar does.
    form.Get<ColumnLayout>()->style.padding.top = 8;
    // Applies to the outermost object and not to the returned column, so that the whole view is
    // hidden and faded as one.
    MakeView(ViewOf(form));
    return form;
}

// Works for any column exactly two levels below its view. Those from AddView and AddScrollWindow
// are; for a column added straight to a canvas it would climb too far.
SceneObject& ViewOf(SceneObject& form)
{
    return *form.Parent()->Parent();
}

SceneObject& MakeOpaque(SceneObject& view)
{
    // The picture goes on the view's own object. A new child would lie over the children that the
    // view already has.
    AddBackdrop(view);
    view.Add<TouchShield>();
    return view;
}

SceneObject& AddSheet(SceneObject& canvas, std::string name)
{
    return MakeOpaque(MakeView(canvas.AddChild(std::move(name))));
}

SceneObject& AddScrollWindow(SceneObject& page, float bottomInset)
{
    const Theme& theme = ThemeOf(page);
    // The top inset is kept on pages without a top bar too. In the introduction the corner buttons
    // stand there: 8 down and 44 high, they end at 52, above the content's start at 60.
    SceneObject& window =
        AddBox(page, "ScrollWindow").Stretch({.top = TopBarHeight, .bottom = bottomInset}).Object();
    const Insets padding{theme.margin, theme.spacing / 2, theme.margin, theme.margin};
    SceneObject& content =
        AddColumn(window, "ScrollContent", LayoutStyle{.spacing = theme.spacing, .padding = padding});
    window.Add<ScrollView>(content);
    return content;
}

SceneObject& Centred(SceneObject& column)
{
    // The object must have a ColumnLayout, as those from AddColumn and AddForm do.
    column.Get<ColumnLayout>()->style.along = Packing::Centre;
    return column;
}

Button& AddAction(SceneObject& parent, std::string name, std::string key, Action action,
                  const ButtonOptions& options)
{
    Button& button = AddButton(parent, std::move(name), std::move(key), options);
    button.OnClick.Add(button, std::move(action));
    return button;
}

Button& AddIconAction(SceneObject& parent, std::string name, std::string_view icon, Action action)
{
    Button& button = AddIconButton(parent, std::move(name), CommonIcon(icon), Secondary);
    button.Box().Sized(44, 44);
    button.OnClick.Add(button, std::move(action));
    return button;
}

Button& AddMenuRow(SceneObject& parent, std::string name, std::string_view icon, std::string key,
                   std::string detailKey, Action action)
{
    const Theme& theme = ThemeOf(parent);
    // The left padding clears the badge, which ends at 12 + 36 = 48, and leaves 12 before the
    // text. On the right the chevron takes 10 + 18 = 28 of the 36.
    const LayoutStyle besideBadge{.padding = {RowHeight, 10, BadgeSize, 10}, .along = Packing::Centre};
    SceneObject& row = AddColumn(parent, std::move(name), besideBadge);
    UiRect::Of(row).Sized(0, RowHeight).FitHeight();
    row.Add<Image>(theme.surface, theme.radius).border = {1, theme.outline};
    AddRowBadge(row, icon);
    AddLabel(row, "Text", std::move(key), {.align = TextAlign::Start}).weight = FontWeight::Bold;
    // An empty key leaves the child out altogether, so "Text_Detail" can't be found in such a row.
    if (!detailKey.empty())
        AddLabel(row, "Text_Detail", std::move(detailKey),
                 {.role = TextRole::Caption, .align = TextAlign::Start});
    Image& chevron = AddImage(row, "Chevron", CommonIcon("chevron"));
    chevron.color = theme.mutedText;
    chevron.Box().Place(anchor::Right, {-10, 0}, Vec2(18));

    // The button sits on the row itself, which makes the whole row clickable and not just its
    // text.
    auto& button = row.Add<Button>();
    button.OnClick.Add(button, std::move(action));
    return button;
}

SceneObject& AddHeader(SceneObject& parent, std::string key, Action back, std::string labelName)
{
    SceneObject& row = AddRow(parent, "Title");
    AddIconAction(row, "Button_Back", "back", std::move(back));
    AddLabel(row, std::move(labelName), std::move(key), {.role = TextRole::Heading, .size = 21}).Box().Grow();
    // As wide as the back button on the other side, so that the label growing between them is
    // centred in the row.
    AddSpacer(row, 44);
    return row;
}

void AddTopBar(SceneObject& page, std::string key, Action back, std::string labelName)
{
    SceneObject& row = AddHeader(page, std::move(key), std::move(back), std::move(labelName));
    UiRect::Of(row).DockTop(TopBarHeight, Insets::Sides(ThemeOf(page).margin));
}

void AddCancel(SceneObject& page, Action action)
{
    const ButtonOptions look{.kind = ButtonKind::Link, .icon = CommonIcon("back")};
    AddAction(page, "Button_Cancel", "Back", std::move(action), look)
        .Box()
        .Place(anchor::TopLeft, {6, -8}, {0, 44});
}

Text& AddParagraph(SceneObject& parent, std::string name, std::string key)
{
    return AddLabel(parent, std::move(name), std::move(key), {.color = ThemeOf(parent).mutedText});
}

Text& AddHeading(SceneObject& parent, std::string name, std::string key, TextAlign align)
{
    return AddLabel(parent, std::move(name), std::move(key), {.role = TextRole::Heading, .align = align});
}

void AddIllustration(SceneObject& parent, std::string_view art, float height)
{
    AddImage(parent, "Illustration", Art(art), {0, height}).Object().Add<Bobbing>();
}

SceneObject& AddLogo(SceneObject& parent, float height, Color nameColor)
{
    // Everything scales with the height: at 68 the gap is 13.6 and the name's size 57.8.
    SceneObject& row = AddRow(parent, "Logo", LayoutStyle{.spacing = height / 5, .along = Packing::Centre});
    AddImage(row, "Gem", Art("gem"), Vec2(height));
    // The name has no key and is set directly, so it stays the same in every language.
    AddLabel(row, "Name", "", {.role = TextRole::Title, .color = nameColor, .size = height * 0.85F}).text =
        "zelmo";
    return row;
}

} // namespace zelmo::shell
