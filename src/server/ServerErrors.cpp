/*
 * Turns the server's error codes into texts for the user. One table maps each code to a text in
 * which "{}" may stand for the support address. A lookup matches the code exactly and fills in the
 * address afterwards, so the settings of that moment apply. The row of API_ERROR_500 has to stay,
 * because the text for unexplained failures is taken from it without a check.
 */
#include "server/ServerErrors.h"

#include "core/Settings.h"

#include <fmt/format.h>

#include <map>

namespace zelmo {
namespace {

constexpr auto NotRecognized = "Your username or password was not recognized. If you've already created and "
                               "confirmed your account, please check your spelling and try again.";

constexpr auto ERROR_MESSAGE_500 =
    "Internal error FH\nPlease log out and log back in. If you continue to get "
    "this error, contact {} with the code FH";

// The text is formatted twice, so the doubled braces leave this pass as "{}" and wait for the
// address. With "Internal Error AKI:" and "AKI" the result starts with that heading on its own
// line and ends in "contact us at {} with the code AKI".
std::string TryAgain(std::string_view heading, std::string_view code)
{
    return fmt::format(
        "{}\nPlease try again. If you continue to get this error, contact us at {{}} with the code {}",
        heading, code);
}

/// "{}" in a text stands for the support mail address.
const std::map<std::string_view, std::string>& ErrorTable()
{
    // Built once, at the first call. The keys are views of string literals, which last for the
    // whole run.
    static const std::map<std::string_view, std::string> table = {
        {"INVALID_USER_OR_PASSWORD", NotRecognized},
        {"HTTP/1.1 401: unauthorized", NotRecognized},
        {"USER_NOT_FOUND", "Please enter a valid email address"},
        {"INVALID_PASSWORD", "Invalid password"},
        {"ACTIVATION_KEY_NOT_PROVIDED", TryAgain("Internal Error AKNP:", "AKNP")},
        {"ACTIVATION_KEY_INCORRECT", TryAgain("Internal Error AKI:", "AKI")},
        {"APP_TYPE_NOT_FOUND", TryAgain("Internal Error ATNF:", "ATNF")},
        {"APP_NOT_FOUND", TryAgain("Internal Error ANF:", "ANF")},
        {"APP_VERSION_NOT_FOUND", TryAgain("Internal Error AVNF:", "AVNF")},
        {"GAME_NOT_FOUND", TryAgain("Internal Error GNF:", "GNF")},
        {"GAME_VERSION_NOT_FOUND", TryAgain("Internal Error GVNF:", "GVNF")},
        {"HTTP/1.1 400 NOT_LOGGED_IN",
         "Internal error NLI\nPlease log out and log back in. If you continue to "
         "get this error, contact {} with the code NLI"},
        {"INVALID_MESSAGES_RANGE", "Internal error IMR\nPlease log out and log back in. Also, please report "
                                   "this error to {} to ensure your data arrived safely."},
        {"USER_ALREADY_EXISTS", "User already exists."},
        {"GENDER_INCORRECT", TryAgain("Internal error GI", "GI")},
        {"PASSWORD_REQUIRED", "Please provide a password."},
        {"UNEXPECTED_EXCEPTION",
         "Internal error UE\nPlease try again. If you continue to get this error, please "
         "use the Trovalo app to register, and contact us at {} with the code UE"},
        {"PASSWORD_IS_TOO_SHORT", "Password needs to be at least 8 characters long."},
        {"PASSWORD_IS_ON_BANNED_PASSWORDS_LIST", "Password is on banned passwords list."},
        {"PASSWORD_DOES_NOT_HAVE_UPPER_CASE_LETTERS", "Password needs at least one upper case letter."},
        {"PASSWORD_DOES_NOT_HAVE_LOWER_CASE_LETTERS", "Password needs at least one lower case letter."},
        {"PASSWORD_DOES_NOT_HAVE_NUMBERS", "Password needs at least one number."},
        {"UNAUTHORIZED_API_ACCESS_KEY", "Internal Error UAAK\n Please use the Trovalo app to register, and "
                                        "report this error by contacting {}"},
        {"JOB_NOT_FOUND", "Job code you entered was not found."},
        {API_ERROR_500, ERROR_MESSAGE_500},
    };
    return table;
}

} // namespace

std::optional<std::string> UserTextOfErrorCode(std::string_view code)
{
    const auto row = ErrorTable().find(code);
    if (row == ErrorTable().end())
        return std::nullopt;
    // The row's text is not a compile-time constant, hence fmt::runtime. A text without "{}"
    // leaves the address unused, but an unmatched brace in a row would make fmt throw.
    return fmt::format(fmt::runtime(row->second), Settings::Current().supportEmail);
}

std::vector<std::string_view> ErrorCodesWithTexts()
{
    // The views point at the literals behind the table's keys, so they stay valid after the vector
    // is gone. They come sorted by code, as the map keeps them.
    std::vector<std::string_view> codes;
    for (const auto& row : ErrorTable())
        codes.push_back(row.first);
    return codes;
}

std::string UnexplainedErrorText()
{
    return *UserTextOfErrorCode(API_ERROR_500);
}

} // namespace zelmo
