#pragma once

/// The pieces from which scene builders compose their screens. Each adds a child to `parent`, in the theme of
/// the canvas. In a form, card, row or column the child places itself; elsewhere say where it goes:
/// `AddButton(canvas, "Skip", "Skip").Box().Place(anchor::TopRight, {-20, -20}, {200, 84})`.
/// A `key` is looked up in the string tables and follows the language; an empty one leaves the text to code.

#include "core/widgets/Theme.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layouts.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextField.h"
#include "engine/ui/Toggle.h"

#include <optional>
#include <string>

namespace zelmo {

class Scene;

/// The object "Canvas", of 360 x 640 or 1280 x 720 units. Without a theme it has the front end's.
SceneObject& AddCanvas(Scene& scene, Orientation orientation, std::optional<Theme> theme = {},
                       std::string name = "Canvas");
/// For the pieces that are added to this object or below it from now on.
void UseTheme(SceneObject& object, const Theme& theme);
const Theme& ThemeOf(const SceneObject& object);

/// A white sprite of the sheet "common/icons", to be tinted.
Sprite CommonIcon(std::string_view name);

/// An empty box, which fills its parent until told otherwise.
UiRect& AddBox(SceneObject& parent, std::string name);
/// A gap in a row or column. Without a length it takes all the spare room.
void AddSpacer(SceneObject& parent, float length = 0);
/// Without a style these have the theme's spacing.
SceneObject& AddColumn(SceneObject& parent, std::string name, std::optional<LayoutStyle> style = {});
SceneObject& AddRow(SceneObject& parent, std::string name, std::optional<LayoutStyle> style = {});
SceneObject& AddGrid(SceneObject& parent, std::string name, std::size_t columns);

/// A coloured box that swallows touches.
SceneObject& AddPanel(SceneObject& parent, std::string name, Color color);
/// A raised, rounded column.
SceneObject& AddCard(SceneObject& parent, std::string name);
/// The raised, rounded face of a card, for an object that lays out its children in a way of its own.
void MakeCardFace(SceneObject& object);
/// Dims and blocks the parent with the object `name`, and returns the card in the middle of that. The card
/// stays on the screen whatever it holds: when the screen is too short for it all, the labels on the card
/// give way to the rest, such as its buttons, and end in an ellipsis.
SceneObject& AddPopup(SceneObject& parent, std::string name, std::string cardName = "Panel");
/// Marks the card of a popup, whose labels give way.
struct PopupCard final : Component {};

/// Its content, "Viewport/Content", is a column or a row.
ScrollView& AddScrollView(SceneObject& parent, std::string name, ScrollAxis axis = ScrollAxis::Vertical);
/// A scrolling page with margins. It returns the column to fill, "<name>/Viewport/Content".
SceneObject& AddForm(SceneObject& parent, std::string name);

/// Without a size it is as large as the sprite was drawn.
Image& AddImage(SceneObject& parent, std::string name, Sprite sprite, Vec2 size = {});

enum class TextRole { Title, Heading, Body, Caption };

struct LabelOptions {
    TextRole role = TextRole::Body;
    TextAlign align = TextAlign::Center;
    std::optional<Color> color{}; ///< in place of the role's
    float size = 0;               ///< in place of the role's
};

Text& AddLabel(SceneObject& parent, std::string name, std::string key, const LabelOptions& options = {});
/// The label "Text_Title".
Text& AddTitle(SceneObject& parent, std::string key);

enum class ButtonKind {
    Primary,   ///< filled: the one clear action of a view
    Secondary, ///< outlined
    Link,      ///< the label alone
    Danger,
};

struct ButtonOptions {
    ButtonKind kind = ButtonKind::Primary;
    Sprite icon{};
    std::optional<Color> color{}; ///< in place of the kind's
    std::optional<Color> labelColor{};
};

/// With the children "Text" and, if it has one, "Icon".
Button& AddButton(SceneObject& parent, std::string name, std::string key, const ButtonOptions& options = {});
/// A round button with the child "Icon".
Button& AddIconButton(SceneObject& parent, std::string name, Sprite icon, const ButtonOptions& options = {});

struct FieldOptions {
    std::string placeholder{}; ///< a key
    bool masked = false;
    KeyboardType keyboard = KeyboardType::Text;
};

/// With the child "Placeholder".
TextField& AddTextField(SceneObject& parent, std::string name, const FieldOptions& options = {});
/// A small button inside the right end of a field, such as the eye that shows a password.
Button& AddFieldButton(TextField& field, std::string name, Sprite icon);

/// With the descendants "Background/Checkmark" and "Background/Label".
Toggle& AddToggle(SceneObject& parent, std::string name, std::string key);

/// A track with the child "Fill", which it returns: set its `fillAmount`.
Image& AddProgressBar(SceneObject& parent, std::string name);
/// A turning ring that shows a wait, at any time scale.
Image& AddSpinner(SceneObject& parent, std::string name);

} // namespace zelmo
