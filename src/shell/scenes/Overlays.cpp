/// The pieces that lie over a screen.

#include "core/text/Language_Choice.h"
#include "core/text/Languages.h"
#include "core/text/Localizer.h"
#include "shell/common/ErrorPopup.h"
#include "shell/common/Feedback.h"
#include "shell/common/ShellScreen.h"
#include "shell/scenes/Pieces.h"

namespace zelmo::shell {
namespace {

/// Shows its object's "Check" while that language is the current one.
class CurrentLanguageMark final : public Component {
    // A picker may stay open after a pick, and its mark then has to move while it is in view. The
    // change of language therefore runs the same update as enabling does.
    void OnStart() override { Localizer::OnChangeLanguage.Add(*this, &CurrentLanguageMark::OnEnable); }

    // Needs a Language_Choice on the same object whose lookup names a known language, and a child
    // called "Check".
    void OnEnable() override
    {
        const LanguageInfo* language = FindLanguage(Get<Language_Choice>()->languageLookup);
        Object().Find("Check")->SetActive(language->code == Localizer::Language());
    }
};

void AddLanguageChoice(SceneObject& list, const LanguageInfo& language, const Action& picked)
{
    Button& button = AddButton(list, fmt::format("Button_{}", language.name), "", Secondary);
    auto& choice = button.Object().Add<Language_Choice>();
    choice.languageLookup = language.name;
    choice.visibleText = button.Object().Find<Text>("Text");
    // The label is made without a key and its text set directly, so that a language goes by its
    // native name whichever one is current.
    choice.visibleText->text = language.nativeName;
    choice.visibleText->color = brand::Ink;
    AddImage(button.Object(), "Check", CommonIcon("check"), Vec2(20)).color = brand::Indigo;
    // Added last, because the mark reads the choice's lookup and looks for "Check" as soon as it
    // is enabled.
    button.Object().Add<CurrentLanguageMark>();
    // `picked` is copied, since the caller's action may be gone by the time of the click. The
    // choice can be held by reference because it lives on the button's own object. An empty action
    // means that the picker stays open, and it is tested because calling an empty std::function
    // throws.
    button.OnClick.Add(choice, [&choice, picked] {
        ShellScreen::PickLanguage(choice.languageLookup);
        if (picked)
            picked();
    });
}

void AddErrorPopup(SceneObject& canvas, std::string headlineName)
{
    SceneObject& card = AddShellPopup(canvas, std::string(ErrorPopup::Name), "Panel_Error");
    // The component belongs to the whole popup, the card's parent, and is given the two blank
    // labels to fill.
    auto& popup = card.Parent()->Add<ErrorPopup>();
    popup.headlineText = AddHeading(card, std::move(headlineName), "");
    popup.messageText = AddParagraph(card, "Text_ErrorMessage", "");
    AddAction(card, "Button_OK", "OK", Call(popup, &ErrorPopup::DismissErrorPopupClicked));
}

void AddWaitSign(SceneObject& canvas)
{
    const LayoutStyle padded{.spacing = 10, .padding = Insets::Sides(18)};
    SceneObject& sign = MakeView(AddRow(canvas, "WaitSign", padded));
    UiRect::Of(sign).Place(anchor::Bottom, {0, 84}, {0, 44});
    sign.Add<Image>(brand::Ink, 22);
    Image& spinner = AddSpinner(sign, "Spinner");
    spinner.color = White;
    spinner.Box().Sized(22, 22);
    AddLabel(sign, "Text", "Please_wait", {.color = White});
    // The sign starts hidden, so the component that refers to it goes on the canvas, which stays
    // active.
    canvas.Add<WaitIndicator>().sign = sign;
}

} // namespace

SceneObject& AddShellPopup(SceneObject& canvas, std::string name, std::string cardName)
{
    SceneObject& card = AddPopup(canvas, std::move(name), std::move(cardName));
    // The whole popup is hidden and faded, while the entrance is told which part of it is the
    // card.
    MakeView(*card.Parent()).Get<Entrance>()->card = card;
    return card;
}

void AddNotice(SceneObject& canvas, std::string name, std::string_view art, std::string messageKey)
{
    SceneObject& card = AddShellPopup(canvas, std::move(name));
    AddIllustration(card, art, 120);
    AddLabel(card, "Text_Message", std::move(messageKey));
    // Hides the card's parent. Hiding the card alone would leave the rest of the popup over the
    // screen.
    AddAction(card, "Button_OK", "OK", Hiding(*card.Parent()));
}

void AddLogoutConfirmation(SceneObject& canvas, Action logOut)
{
    SceneObject& card = AddShellPopup(canvas, "Popup_LogoutConfirmation");
    AddHeading(card, "Text_Headline", "Log_out_question");
    AddParagraph(card, "Text_Message", "Log_out_explanation");
    // Only Cancel hides the popup here. What happens to it after a logout is up to the given
    // action.
    AddAction(card, "Button_Logout", "Log_out", std::move(logOut), {.kind = ButtonKind::Danger});
    AddAction(card, "Button_Cancel", "Cancel", Hiding(*card.Parent()), Secondary);
}

void AddLanguagePicker(SceneObject& canvas, bool closesOnPick)
{
    SceneObject& page = AddSheet(canvas, "Panel_LanguagePicker");
    AddTopBar(page, "Language_Status", Hiding(page), "Text_Language");
    SceneObject& list = AddGrid(AddScrollWindow(page), "Languages", 2);
    for (const LanguageInfo& language : Languages())
        AddLanguageChoice(list, language, closesOnPick ? Hiding(page) : nullptr);
}

void AddFeedback(SceneObject& canvas, std::string headlineName)
{
    AddWaitSign(canvas);
    // Comes after the wait sign, so that an error lies above it.
    AddErrorPopup(canvas, std::move(headlineName));
}

} // namespace zelmo::shell
