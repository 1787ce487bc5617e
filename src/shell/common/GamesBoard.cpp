#include "shell/common/GamesBoard.h"

#include "shell/common/Games.h"

#include <fmt/core.h>

namespace zelmo {

void GamesBoard::Refresh(const GameInfo& info) const
{
    const bool campaignRules = followsCampaign && std::ranges::any_of(ShellGames, [&](const auto& game) {
                                   return info.*game.required;
                               });
    for (const ShellGame& game : ShellGames) {
        const bool completed = info.*game.completed;
        const bool excused = campaignRules && info.*game.skipped && !(info.*game.required);
        Object().Find(fmt::format("Panel_Status/Image_{}Lock", game.panelCode))->SetActive(!completed);
        Object().Find(fmt::format("Panel_Status/Image_{}Diamond", game.panelCode))->SetActive(completed);
        Object().Find(fmt::format("Panel_Game_{}", game.panelCode))->SetActive(!completed && !excused);
    }
}

} // namespace zelmo
