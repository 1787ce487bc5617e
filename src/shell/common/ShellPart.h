#pragma once

#include "core/services/Lookup.h"

#include <string>

namespace zelmo {

class ErrorPopup;
class GameInfo;
class Logger;
class UserAuthenticator;

/// What every component of a front-end screen works with: the services, and the widgets below "Canvas" by
/// their paths. A path that the scene's builder did not make is a mistake in the program.
class ShellPart {
protected:
    SceneObject& At(std::string_view path) const;

    template <class Widget>
    Widget& At(std::string_view path) const
    {
        return *Ref(At(path).Get<Widget>());
    }

    void Show(std::string_view path, bool shown = true) const { At(path).SetActive(shown); }
    void Hide(std::string_view path) const { Show(path, false); }
    bool IsShown(std::string_view path) const { return At(path).IsActiveSelf(); }
    /// Hides the first of these that is shown, and says whether one was.
    bool CloseFirstShown(std::initializer_list<std::string_view> paths) const;

    /// The text is final: localized already, or the user's own.
    void SetText(std::string_view path, std::string text) const;
    std::string& FieldText(std::string_view path) const;
    ErrorPopup& Errors() const;

    Lookup<UserAuthenticator> authenticator;
    Lookup<GameInfo> gameInfo;
    Lookup<Logger> logger;

private:
    Lookup<SceneObject> canvas{"Canvas"};
};

/// The path of something in a form: `InForm("ScrollView_Login", "InputField_Email")`.
std::string InForm(std::string_view view, std::string_view name);
/// The same for the panels that scroll in a "ScrollWindow".
std::string InWindow(std::string_view panel, std::string_view name);

} // namespace zelmo
