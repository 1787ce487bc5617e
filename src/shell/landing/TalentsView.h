#pragma once

#include "shell/landing/LandingPart.h"

namespace zelmo {

struct ZelmoInfo;

/// The user's talents in three lists, and the popup that describes one.
class TalentsView final : public LandingPart {
public:
    Template zelmoEntryTemplate; ///< carries a `ZelmoButton`

    void Begin();
    /// Fetches the talents and builds the lists anew, unless that is going on already.
    void getZelmos();
    /// Empties the lists and gives up a fetch that is going on.
    void ForgetUser();
    void DisplayZelmoPopupClicked(std::size_t zelmoIndex, bool superZelmo);

private:
    Routine ProcessZelmos();
    void clearZelmos();
    void ShowLowerLists(bool more, bool super);
    void AddEntry(std::string_view list, std::size_t index, bool superZelmo);
    const std::vector<ZelmoInfo>& Talents(bool superZelmos) const;

    RoutineHandle fetch;
};

} // namespace zelmo
