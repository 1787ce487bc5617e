/*
 * Copies the user's record into the profile form and sends back only what was edited. One table
 * ties each input field to its member of the record and its name in the patch, so a new field
 * needs only a new row. `UpdateProfileButtonPressed` compares the form with the record, and
 * `patchUser` sends the difference.
 */
#include "shell/landing/ProfileView.h"

#include "server/UserAuthenticator.h"
#include "shell/common/ErrorPopup.h"

#include <nlohmann/json.hpp>

namespace zelmo {
namespace {

struct ProfileField {
    const char* name;
    std::string UserAuthenticator::*value;
    const char* member; ///< of the patch; null for a field that is only shown
};

constexpr ProfileField Fields[] = {
    {"InputField_FirstName", &UserAuthenticator::FirstName, "first_name"},
    {"InputField_LastName", &UserAuthenticator::LastName, "last_name"},
    {"InputField_PhoneNumber", &UserAuthenticator::PhoneNumber, "phone_number"},
    {"InputField_Email", &UserAuthenticator::Email, nullptr},
};

} // namespace

void ProfileView::Begin()
{
    // An empty value is not copied, so the field keeps the text it has.
    for (const ProfileField& field : Fields)
        if (const std::string& value = *authenticator.*field.value; !value.empty())
            Field(field.name) = value;
}

void ProfileView::UpdateProfileButtonPressed()
{
    // A second press during a running update is ignored, so two patches cannot overlap.
    if (update.IsRunning())
        return;
    if (const std::string patch = generateUserPatch(); patch == "{}")
        Errors().DisplayNetworkError("No_changes_found");
    else
        update = Start(patchUser(patch));
}

std::string ProfileView::generateUserPatch() const
{
    auto patch = nlohmann::ordered_json::object();
    // With only the phone number edited, the patch holds just "phone_number". A field that was
    // emptied also differs and is sent as "". The email has no patch name and is passed over.
    for (const ProfileField& field : Fields)
        if (field.member && Field(field.name) != *authenticator.*field.value)
            patch[field.member] = Field(field.name);
    // With `replace`, invalid UTF-8 in a field becomes a replacement character; the default
    // handler would throw.
    return patch.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

Routine ProfileView::patchUser(std::string body)
{
    const auto patched = NewOutcome();
    co_await authenticator->patchUser(std::move(body), patched);
    // A failure is shown in any view, a success only while the profile is still open.
    if (!patched->succeeded)
        Errors().DisplayFailure(patched->error);
    else if (Landing().IsInState(Controller_Landing::States::Profile))
        Errors().DisplayNetworkError("User_Updated", "Profile_saved");
}

} // namespace zelmo
