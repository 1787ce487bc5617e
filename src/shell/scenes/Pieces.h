#pragma once

/// The pieces that the front end's scenes are composed of, on top of the app's common widgets.

#include "core/widgets/Widgets.h"
#include "engine/scene/Scene.h"

#include <functional>

namespace zelmo::shell {

using Action = std::function<void()>;

/// A click handler that calls a method of a component of the scene.
template <class Owner, class Method, class... Arguments>
Action Call(Owner& owner, Method method, Arguments... arguments)
{
    return [owner = Ref(owner), method, arguments...] { std::invoke(method, *owner, arguments...); };
}

Action Hiding(SceneObject& object);

inline constexpr float TopBarHeight = 60;
inline const ButtonOptions Secondary{.kind = ButtonKind::Secondary};
inline const ButtonOptions Link{.kind = ButtonKind::Link};

Sprite Art(std::string_view name);
/// What the front end's canvases show behind everything.
Sprite BackdropArt();

/// The canvas with the front end's backdrop.
SceneObject& AddShellCanvas(Scene& scene);
/// Hides the object until its screen shows it, and fades it in then.
SceneObject& MakeView(SceneObject& object);

/// A hidden, scrolling view. It returns the column to fill, "<name>/Viewport/Content".
SceneObject& AddView(SceneObject& canvas, std::string name);
/// The view that a form's column belongs to.
SceneObject& ViewOf(SceneObject& form);
/// Gives a view a backdrop of its own, so that it can lie over another.
SceneObject& MakeOpaque(SceneObject& view);
/// A hidden page that lies over whatever is shown.
SceneObject& AddSheet(SceneObject& canvas, std::string name);
/// The scrolling part of a page, below its top bar. It returns "ScrollWindow/ScrollContent".
SceneObject& AddScrollWindow(SceneObject& page, float bottomInset = 0);
/// Puts a column's content in the middle when there is room to spare.
SceneObject& Centred(SceneObject& column);

Button& AddAction(SceneObject& parent, std::string name, std::string key, Action action,
                  const ButtonOptions& options = {});
Button& AddIconAction(SceneObject& parent, std::string name, std::string_view icon, Action action);
/// A row of a menu, with the children "Text" and "Text_Detail".
Button& AddMenuRow(SceneObject& parent, std::string name, std::string_view icon, std::string key,
                   std::string detailKey, Action action);
/// The row "Title": a round back button and the label `labelName`.
SceneObject& AddHeader(SceneObject& parent, std::string key, Action back,
                       std::string labelName = "Text_Title");
/// The same at the top of a page.
void AddTopBar(SceneObject& page, std::string key, Action back, std::string labelName = "Text_Title");
/// "Button_Cancel" in a page's top left corner.
void AddCancel(SceneObject& page, Action action);

Text& AddParagraph(SceneObject& parent, std::string name, std::string key);
Text& AddHeading(SceneObject& parent, std::string name, std::string key, TextAlign align = TextAlign::Center);
/// A floating picture from the front end's sheet.
void AddIllustration(SceneObject& parent, std::string_view art, float height = 160);
/// The gem and the name.
SceneObject& AddLogo(SceneObject& parent, float height, Color nameColor = brand::Ink);

/// A hidden popup; it returns the card.
SceneObject& AddShellPopup(SceneObject& canvas, std::string name, std::string cardName = "Panel");
/// A popup with a picture, "Panel/Text_Message" and a button that closes it.
void AddNotice(SceneObject& canvas, std::string name, std::string_view art, std::string messageKey);
void AddLogoutConfirmation(SceneObject& canvas, Action logOut);
/// "Panel_LanguagePicker"; it closes after a pick when asked to.
void AddLanguagePicker(SceneObject& canvas, bool closesOnPick);
/// The error popup and the sign of a wait. They go on top, so add them last.
void AddFeedback(SceneObject& canvas, std::string headlineName = "Text_Headline");

} // namespace zelmo::shell
