/*
 * Builds the containers of a screen: canvases, boxes, columns, rows, cards, popups and scrolling
 * pages. Each builder adds a child to the given parent, puts its components on it and hands back a
 * reference, so a screen is composed from the outside in. Colours and measures come from ThemeOf,
 * which searches from the object upwards for the nearest ThemeHolder. A theme must therefore be in
 * place before the pieces below it are added, as they read it while they are built.
 */
#include "core/widgets/Widgets.h"

#include "engine/scene/Scene.h"

namespace zelmo {
namespace {

constexpr Vec2 PortraitSize{360, 640};
constexpr Vec2 LandscapeSize{1280, 720};
constexpr float IndicatorOpacity = 0.25F;

struct ThemeHolder final : Component {
    explicit ThemeHolder(const Theme& theme) : theme(theme) {}

    Theme theme;
};

LayoutStyle SpacedLike(const SceneObject& object)
{
    return {.spacing = ThemeOf(object).spacing};
}

LayoutStyle WithMargins(const Theme& theme)
{
    return {.spacing = theme.spacing, .padding = Insets::All(theme.margin)};
}

} // namespace

SceneObject& AddCanvas(Scene& scene, Orientation orientation, std::optional<Theme> theme, std::string name)
{
    const bool portrait = orientation == Orientation::Portrait;
    SceneObject& canvas = scene.Add(std::move(name));
    canvas.Add<Canvas>(portrait ? PortraitSize : LandscapeSize);
    UseTheme(canvas, theme.value_or(portrait ? Theme() : Theme().ForLandscape()));
    return canvas;
}

void UseTheme(SceneObject& object, const Theme& theme)
{
    // An object keeps a single holder: a second call overwrites the theme in place. Pieces that
    // are already built are not revisited.
    if (auto* holder = object.Get<ThemeHolder>())
        holder->theme = theme;
    else
        object.Add<ThemeHolder>(theme);
}

const Theme& ThemeOf(const SceneObject& object)
{
    // Static, because the function returns a reference that has to outlive the call when no holder
    // is found.
    static constexpr Theme FrontEnd;
    const auto* holder = object.GetInParents<ThemeHolder>();
    return holder ? holder->theme : FrontEnd;
}

UiRect& AddBox(SceneObject& parent, std::string name)
{
    return parent.AddChild(std::move(name)).Add<UiRect>();
}

void AddSpacer(SceneObject& parent, float length)
{
    const bool inRow = parent.Get<RowLayout>() != nullptr;
    // The length counts along the parent's direction: 20 gives 20 by 0 in a row and 0 by 20 in a
    // column. A parent without a RowLayout is treated as a column.
    AddBox(parent, "Spacer").Sized(inRow ? length : 0, inRow ? 0 : length).Grow(length > 0 ? 0 : 1);
}

SceneObject& AddColumn(SceneObject& parent, std::string name, std::optional<LayoutStyle> style)
{
    // A style that is passed in replaces the default whole, so the theme's spacing is lost even if
    // the style names only other members.
    return parent.AddChild(std::move(name)).Add<ColumnLayout>(style.value_or(SpacedLike(parent))).Object();
}

SceneObject& AddRow(SceneObject& parent, std::string name, std::optional<LayoutStyle> style)
{
    return parent.AddChild(std::move(name)).Add<RowLayout>(style.value_or(SpacedLike(parent))).Object();
}

SceneObject& AddGrid(SceneObject& parent, std::string name, std::size_t columns)
{
    return parent.AddChild(std::move(name)).Add<GridLayout>(columns, SpacedLike(parent)).Object();
}

SceneObject& AddPanel(SceneObject& parent, std::string name, Color color)
{
    SceneObject& panel = parent.AddChild(std::move(name));
    panel.Add<Image>(color);
    panel.Add<TouchShield>();
    return panel;
}

SceneObject& AddCard(SceneObject& parent, std::string name)
{
    SceneObject& card = AddColumn(parent, std::move(name), WithMargins(ThemeOf(parent)));
    MakeCardFace(card);
    return card;
}

void MakeCardFace(SceneObject& object)
{
    const Theme& theme = ThemeOf(object);
    // The margin doubles as the corner radius. With the default spacing of 12 the shadow has a
    // blur of 12 and an offset of -3.
    object.Add<Image>(theme.surface, theme.margin).shadow = {
        .blur = theme.spacing, .offset = {0, -theme.spacing / 4}, .color = theme.shadow};
}

SceneObject& AddPopup(SceneObject& parent, std::string name, std::string cardName)
{
    const Theme& theme = ThemeOf(parent);
    SceneObject& scrim = AddPanel(parent, std::move(name), theme.scrim);
    UiRect::Of(scrim).Stretch();
    // The padding keeps the card off the edges: a canvas 360 wide with margins of 20 leaves 320,
    // enough for the default popup width of 312.
    scrim.Add<ColumnLayout>(LayoutStyle{.padding = Insets::All(theme.margin), .along = Packing::Centre});
    SceneObject& card = AddCard(scrim, std::move(cardName));
    // Must be on the card before its labels are added, since AddLabel looks for it on the parent
    // at that moment.
    card.Add<PopupCard>();
    UiRect::Of(card).Sized(theme.popupWidth, 0).Shrink();
    return card;
}

ScrollView& AddScrollView(SceneObject& parent, std::string name, ScrollAxis axis)
{
    SceneObject& object = parent.AddChild(std::move(name));
    SceneObject& viewport = object.AddChild("Viewport");
    SceneObject& content =
        axis == ScrollAxis::Vertical ? AddColumn(viewport, "Content") : AddRow(viewport, "Content");
    // The view takes its content on construction, so the viewport and the column or row have to
    // exist first.
    auto& view = object.Add<ScrollView>(content, axis);
    view.indicatorColor = ThemeOf(parent).text.WithAlpha(IndicatorOpacity);
    return view;
}

SceneObject& AddForm(SceneObject& parent, std::string name)
{
    SceneObject& content = AddScrollView(parent, std::move(name)).Content();
    // The pointer needs no check: AddScrollView is called with its default vertical axis, for
    // which the content is a column. The new style adds the margins that the plain column lacks.
    content.Get<ColumnLayout>()->style = WithMargins(ThemeOf(parent));
    return content;
}

} // namespace zelmo
