/*
 * Answers the account requests: sign-up, sign-in and sign-out, profile reads and changes, password
 * reset and job codes. AccountRoutes ties a method and a path pattern to a handler; a handler
 * checks headers, signature or body through its Call, works on the Backend and returns a JSON
 * reply. A failed check throws a Refusal and ends the handler there, so the checks stand before
 * the first write to the store. An Account is a copy, and changes made to it reach the store
 * through Update.
 */
#include "localserver/Call.h"
#include "localserver/Encoding.h"
#include "localserver/Routes.h"
#include "localserver/Samples.h"

namespace zelmo::localserver {
namespace {

Reply Success()
{
    return JsonReply({{"success", "true"}});
}

Reply UserRecord(const Backend& backend, const Account& account)
{
    // TokenFor issues a new token at each call, so two records of one account differ in jwtToken.
    // Earlier tokens go on working, because a token is checked by its signature and not against a
    // list. Note that success is the text "true", not a JSON boolean.
    return JsonReply({{"success", "true"},
                      {"userId", account.id},
                      {"firstName", account.firstName},
                      {"lastName", account.lastName},
                      {"jwtToken", backend.TokenFor(account.id)},
                      {"shareLink", backend.address + "/sharezelmos/" + account.shareKey}});
}

void RequireSampleJobCode(const std::string& code)
{
    // Both sides are lower-cased, so the user may type the code in any mix of cases.
    if (LowerCase(code) != LowerCase(SampleJob::Code))
        throw Refusal{400, "JOB_NOT_FOUND", "Job code you entered was not found."};
}

Reply SignUp(const Call& call)
{
    call.RequirePlatformHeaders(AcceptV2);
    call.RequireSignature(call.backend.appKeys);
    const Json body = call.BodyObject();
    const std::string firstName = TextMember(body, "firstName");
    const std::string lastName = TextMember(body, "lastName");
    // The comparison is exact: "true" is refused here, and a JSON boolean is already refused by
    // TextMember.
    if (TextMember(body, "sendEmail") != "True")
        throw Malformed("the member sendEmail is not True");
    // The code is judged before the account is made. Otherwise a wrong code would leave an account
    // behind, and the next try would fail with USER_ALREADY_EXISTS.
    if (body.contains("jobCode"))
        RequireSampleJobCode(TextMember(body, "jobCode"));

    // Backend::SignUp stores only the address, the password hash and a share key, so the names and
    // the job flag need the second write through Update.
    Account account = call.backend.SignUp(TextMember(body, "email"), TextMember(body, "password"));
    account.firstName = firstName;
    account.lastName = lastName;
    account.appliedToSampleJob = body.contains("jobCode");
    call.backend.store.Update(account);
    return JsonReply({{"token", call.backend.TokenFor(account.id)}}, 201);
}

/// The developer tools' way of making a test user.
Reply CreateUser(const Call& call)
{
    call.RequireHeader("Content-Type", JsonType);
    call.RequireHeader("Accept", AcceptV1);
    // This route takes the developer key pair, whereas SignUp takes the app's, so a request signed
    // for one does not pass the other.
    call.RequireSignature(call.backend.developerKeys);
    const Json body = call.BodyObject();
    const Account account = call.backend.SignUp(TextMember(body, "email"), TextMember(body, "password"));
    return JsonReply({{"success", "true"}, {"userId", account.id}}, 201);
}

Reply SignIn(const Call& call)
{
    call.RequirePlatformHeaders(AcceptV2);
    const Json body = call.BodyObject();
    if (TextMember(body, "appType") != "game")
        throw Malformed("the member appType is not game", "APP_TYPE_NOT_FOUND");
    // The body repeats the app's name and version, and both must equal their headers. As the
    // header has already passed the check for known apps, the name in the body is then a known one
    // too.
    call.RequireHeader("Zelmo-App-Name", TextMember(body, "appName"));
    call.RequireHeader("Zelmo-App-Version-Name", TextMember(body, "appVersionName"));
    if (TextMember(body, "udid").empty())
        throw Malformed("the member udid is empty");
    // The mere presence of the member decides, and before the e-mail address and password are
    // read, so a social sign-in gets this answer and no complaint about missing members.
    if (body.contains("facebookToken"))
        throw Refusal{401, "INVALID_USER_OR_PASSWORD", "The local server has no social sign-in."};

    return UserRecord(call.backend,
                      call.backend.SignIn(TextMember(body, "email"), TextMember(body, "password")));
}

/// Revokes nothing: batches that are still queued need the token.
Reply SignOut(const Call& call)
{
    call.RequirePlatformHeaders(AcceptV1);
    // The body is compared as text and not parsed, so even "null" followed by a line break is
    // refused.
    call.RequireBody("null");
    return Success();
}

Reply GetUser(const Call& call)
{
    call.RequirePlatformHeaders(AcceptV2);
    call.RequireBody("{}");
    return UserRecord(call.backend, call.BearerNamedInPath());
}

/// Sends no mail, and does not tell whether the address has an account.
Reply ResetPassword(const Call& call)
{
    call.RequireHeader("Content-Type", JsonType);
    call.RequireHeaders({"Accept-Language", "Zelmo-Device-Id"});
    if (TextMember(call.BodyObject(), "email").empty())
        throw Malformed("the member email is empty");
    return Success();
}

Reply PatchUser(const Call& call)
{
    call.RequireHeader("Content-Type", JsonType);
    call.RequireHeaders({"Zelmo-App-Version-Name", "Zelmo-Device-Id"});
    Account account = call.BearerNamedInPath();

    const Json changes = call.BodyObject();
    // The pointers lead into the local account, so the loop below changes that copy while it
    // builds the reply.
    const std::pair<const char*, std::string*> fields[] = {{"first_name", &account.firstName},
                                                           {"last_name", &account.lastName},
                                                           {"phone_number", &account.phoneNumber}};
    Json profile = {{"id", account.id}, {"email", account.email}, {"profile_image", nullptr}};
    // A member that is absent keeps its value but is still part of the reply. With the body
    // {"first_name":"Ann"} only firstName changes, and last_name and phone_number come back as
    // they were. A member that is not a text throws before Update, so a request is applied whole
    // or not at all.
    for (const auto& [name, field] : fields) {
        if (changes.contains(name))
            *field = TextMember(changes, name);
        profile[name] = *field;
    }
    call.backend.store.Update(account);
    return JsonReply(profile);
}

Reply AddJobCode(const Call& call)
{
    call.RequirePlatformHeaders(AcceptV2);
    call.RequireHeaders({"Zelmo-Timestamp"});
    call.RequireBody("{}");
    Account account = call.BearerNamedInPath();
    // The first argument is the user id, which BearerNamedInPath has just checked; the second is
    // the job code.
    RequireSampleJobCode(call.arguments[1]);

    account.appliedToSampleJob = true;
    call.backend.store.Update(account);
    return Success();
}

} // namespace

std::vector<Route> AccountRoutes()
{
    // Each "*" adds one entry to Call::arguments, in path order: /users/7/jobcodes/abc gives "7"
    // and "abc". A handler that calls BearerNamedInPath needs the user id as the first "*" of its
    // pattern.
    return {
        {"POST", "/signup", SignUp},
        {"POST", "/users", CreateUser},
        {"POST", "/user/login", SignIn},
        {"POST", "/user/logout", SignOut},
        {"POST", "/user/resetpassword", ResetPassword},
        {"GET", "/users/*", GetUser},
        {"PATCH", "/v1/users/*", PatchUser},
        {"POST", "/users/*/jobcodes/*", AddJobCode},
    };
}

} // namespace zelmo::localserver
