/*
 * Builds the browser pages as full HTML documents: the sign-in form and its result, a shared list
 * of talents, and placeholder pages. The route table at the end hands the handlers to the
 * dispatcher, which calls them with the matched path arguments. A handler makes an inner fragment
 * and gives it to Page, which adds the frame, the style and the content type. The handlers hold no
 * state of their own and reach accounts through the backend in the call.
 */
#include "localserver/Call.h"
#include "localserver/Encoding.h"
#include "localserver/Routes.h"
#include "localserver/Samples.h"

#include <fmt/format.h>

// The pages that the app opens in a browser.
namespace zelmo::localserver {
namespace {

// Goes into the frame as an argument and not as a format string, so its CSS braces stay single.
constexpr const char* Style = R"(
body { font: 16px/1.5 Quicksand, sans-serif; color: #1B2240; background: #F6F7FB; margin: 0; }
main { max-width: 24em; margin: 3em auto; padding: 1em 2em; background: white; border-radius: 1em; }
input, textarea, button { font: inherit; box-sizing: border-box; width: 100%; margin: .3em 0; padding: .6em;
                          border: 1px solid #4F5BD5; border-radius: .5em; }
button { color: #4F5BD5; background: white; cursor: pointer; }
button:first-of-type { color: white; background: #4F5BD5; }
img { width: 3em; margin-right: .6em; vertical-align: middle; }
[role=alert] { color: #B3261E; }
)";

// A format string that takes the email and then the problem. Both buttons submit the same form,
// and the value of the one pressed tells SubmitSignIn what to do.
constexpr const char* SignInForm = R"(<form method="post" action="/signin">
<label>Email <input name="email" type="email" value="{}" required autofocus></label>
<label>Password <input name="password" type="password" required></label>
<p role="alert">{}</p>
<button name="action" value="signin">Sign in</button>
<button name="action" value="signup">Create an account</button>
</form>)";

constexpr const char* LoginLinkView = R"(<p><a href="{0}">Open the app</a></p>
<p>If that does nothing, drag the link onto the app's window, or start the app with it as its argument:</p>
<textarea rows="7" readonly>{0}</textarea>)";

// The title is escaped here, but the content goes in as markup, so plain text has to be escaped
// before it gets this far, as SignInPage does.
Reply Page(const std::string& title, const std::string& content, int status = 200)
{
    constexpr const char* frame = R"(<!doctype html>
<html lang="en"><meta charset="utf-8"><meta name="viewport" content="width=device-width">
<title>{0}</title><style>{1}</style>
<main><h1>{0}</h1>
{2}
<p><small>Zelmo's local server, a stand-in that runs on this computer.</small></p></main></html>)";
    return {status, fmt::format(frame, HtmlEscaped(title), Style, content), "text/html; charset=utf-8"};
}

Reply SignInPage(const std::string& email, const std::string& problem, int status)
{
    return Page("Sign in to Zelmo", fmt::format(SignInForm, HtmlEscaped(email), HtmlEscaped(problem)),
                status);
}

std::string FormField(std::string form, const std::string& name)
{
    // Plus signs become spaces before percent decoding, so an encoded plus survives: "a%2Bb+c"
    // gives "a+b c". Splitting before decoding likewise keeps an encoded ampersand inside its
    // value.
    std::ranges::replace(form, '+', ' ');
    for (const std::string& field : Split(form, '&')) {
        if (field.starts_with(name + "="))
            return PercentDecoded(field.substr(name.size() + 1));
    }
    // A missing field and an empty one look the same to the caller. Of repeated fields, the first
    // wins.
    return {};
}

Reply ShowSignIn(const Call&)
{
    return SignInPage("", "", 200);
}

Reply SubmitSignIn(const Call& call)
{
    const std::string& form = call.request.body;
    const std::string email = FormField(form, "email");
    const std::string password = FormField(form, "password");
    try {
        // Any other action, or none at all, counts as signing in.
        const bool isNew = FormField(form, "action") == "signup";
        const Account account =
            isNew ? call.backend.SignUp(email, password) : call.backend.SignIn(email, password);
        return Page("You are signed in", fmt::format(LoginLinkView, call.backend.LoginLink(account.id)));
    } catch (const Refusal& refusal) {
        // Caught here and not left to Serve, which would answer with JSON. The form returns with
        // the email filled in and the password blank.
        return SignInPage(email, refusal.userMessage, refusal.status);
    }
}

Reply SharedTalents(const Call& call)
{
    const auto account = call.backend.store.AccountByShareKey(call.arguments[0]);
    // An unknown key and an account that has not played get the same page.
    if (!account || !call.backend.HasPlayedAnyGame(*account))
        return Page("No talents yet", "<p>Talents appear once a game has been played.</p>", 404);

    std::string list;
    for (const SampleTalent& talent : SampleTalents())
        list += fmt::format(R"(<p><img src="/pictures/{}.png" alt="">{}</p>)", talent.id, talent.title);
    return Page("Sample talents", list);
}

/// Stands in for the terms, the privacy policy, the store and the maker's site.
Reply StandInPage(const Call& call)
{
    return Page(call.arguments.empty() ? "Zelmo" : "Zelmo: " + call.arguments[0],
                "<p>A real deployment's settings name a page of its own here.</p>");
}

} // namespace

std::vector<Route> PageRoutes()
{
    return {
        {"GET", "/signin", ShowSignIn},           {"POST", "/signin", SubmitSignIn},
        {"GET", "/sharezelmos/*", SharedTalents}, {"GET", "/pages", StandInPage},
        {"GET", "/pages/*", StandInPage},
    };
}

} // namespace zelmo::localserver
