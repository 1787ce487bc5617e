#pragma once

#include "shell/landing/LandingPart.h"

namespace zelmo {

/// The user's names and phone number.
class ProfileView final : public LandingPart {
public:
    void DisplayProfileMenu() { Landing().GotoState(Controller_Landing::States::Profile); }
    void Begin();
    void UpdateProfileButtonPressed();
    Routine patchUser(std::string body);

private:
    /// A JSON object of the fields that differ from the user's record.
    std::string generateUserPatch() const;
    std::string& Field(std::string_view name) const { return FieldText(InForm("ScrollView_Profile", name)); }

    RoutineHandle update;
};

} // namespace zelmo
