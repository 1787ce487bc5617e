/*
 * Fetches the user's talents and spreads them over a top list, a list of the rest and a list of
 * super talents. `getZelmos` starts the one fetch that may run at a time, and `ProcessZelmos`
 * rebuilds the lists when it ends. The entries hold only indices into the authenticator's two
 * vectors, which `DisplayZelmoPopupClicked` looks up again at each click.
 */
#include "shell/landing/TalentsView.h"

#include "shell/common/ErrorPopup.h"
#include "shell/common/Games.h"
#include "shell/landing/ListItems.h"

namespace zelmo {
namespace {

constexpr std::string_view View = "ScrollView_Zelmos";
constexpr std::string_view TopList = "ScrollView_TopZelmos/Viewport/Content";
constexpr std::string_view AllList = "ScrollView_AllZelmos/Viewport/Content";
constexpr std::string_view SuperList = "ScrollView_SuperZelmos/Viewport/Content";
constexpr std::string_view RefreshButton = "ScrollView_TopZelmos/Button_RefreshZelmos";
constexpr std::size_t TopCount = 3;

} // namespace

void TalentsView::Begin()
{
    SetText(InForm(View, "Text_MyEmail"), authenticator->Email);
    Show(InForm(View, "Button_PlaySkippedGames"), !AllGamesCompleted(*gameInfo));
}

void TalentsView::getZelmos()
{
    // The button to retry is hidden for each attempt and comes back only if the fetch fails.
    Hide(InForm(View, RefreshButton));
    if (!fetch.IsRunning())
        fetch = Start(ProcessZelmos());
}

Routine TalentsView::ProcessZelmos()
{
    const auto fetched = NewOutcome();
    co_await Landing().FetchTalents(fetched);
    // The old entries stay until the answer is in, and then go whether it succeeded or not.
    clearZelmos();
    if (!fetched->succeeded) {
        Show(InForm(View, RefreshButton));
        // From any other view the way back fetches again.
        if (Landing().IsInState(Controller_Landing::States::Zelmos))
            Errors().DisplayFailure(fetched->error);
        co_return;
    }
    // With five talents, indices 0 to 2 go to the top list and 3 and 4 to the lower one. The index
    // runs on across both, as it points into the vector.
    for (std::size_t index = 0; index < Talents(false).size(); ++index)
        AddEntry(index < TopCount ? TopList : AllList, index, false);
    for (std::size_t index = 0; index < Talents(true).size(); ++index)
        AddEntry(SuperList, index, true);
    ShowLowerLists(Talents(false).size() > TopCount, !Talents(true).empty());
}

void TalentsView::ForgetUser()
{
    // The fetch is stopped first; if it went on, it could fill the emptied lists again.
    fetch.Stop();
    clearZelmos();
}

void TalentsView::clearZelmos()
{
    for (const std::string_view list : {TopList, AllList, SuperList})
        RemoveItemsOf(At(InForm(View, list)));
    ShowLowerLists(false, false);
}

/// An empty list would only be a blank card.
void TalentsView::ShowLowerLists(bool more, bool super)
{
    for (const char* part : {"Text_All", "ScrollView_AllZelmos"})
        Show(InForm(View, part), more);
    for (const char* part : {"Text_Super", "ScrollView_SuperZelmos"})
        Show(InForm(View, part), super);
}

void TalentsView::AddEntry(std::string_view list, std::size_t index, bool superZelmo)
{
    SceneObject& entry = At(InForm(View, list)).AddChild(zelmoEntryTemplate);
    entry.Get<ZelmoButton>()->Setup(Talents(superZelmo)[index], index, superZelmo);
}

void TalentsView::DisplayZelmoPopupClicked(std::size_t zelmoIndex, bool superZelmo)
{
    // The vectors may have changed since the entry was made, so the index is checked before it is
    // used.
    if (!authenticator->isZelmoDataRetrieved() || zelmoIndex >= Talents(superZelmo).size()) {
        Errors().DisplayNetworkError("Downloading_zelmos._Pleas");
        return;
    }
    Show("Popup_ZelmoDescription");
    At<Zelmo_Display_wText>("Popup_ZelmoDescription").Display(Talents(superZelmo)[zelmoIndex]);
}

const std::vector<ZelmoInfo>& TalentsView::Talents(bool superZelmos) const
{
    return superZelmos ? authenticator->MySuperZelmos : authenticator->MyZelmos;
}

} // namespace zelmo
