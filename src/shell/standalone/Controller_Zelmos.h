#pragma once

#include "shell/standalone/AccountScreen.h"

namespace zelmo {

/// The user's three top talents as a scene of its own, each with its rating.
class Controller_Zelmos final : public AccountScreen {
public:
    static constexpr std::size_t SlotCount = 3;
    static constexpr int StarCount = 5;

    void DisplayZelmoPopupClicked(std::size_t zelmoIndex);
    void BackButtonClicked() override;

private:
    void OnStart() override;

    Routine ProcessZelmos();
    /// From a text such as "3.5".
    void ShowRating(std::string_view zelmoStars);
};

} // namespace zelmo
