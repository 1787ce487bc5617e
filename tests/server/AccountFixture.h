#pragma once

#include "engine/net/Http.h"
#include "server/UserAuthenticator.h"
#include "support/app/AppPhone.h"

#include <gmock/gmock.h>

namespace zelmo {

using localserver::Fault;
using localserver::LocalServer;

/// The account client on a phone with an empty scene, and a user whom its server knows.
class AccountFixture : public testing::Test {
protected:
    /// Runs the routine to its end, and then whatever requests it has left behind.
    void Finish(Routine routine)
    {
        const RoutineHandle running = account.Start(std::move(routine));
        ASSERT_TRUE(phone.Until([&] { return !running.IsRunning() && Http::Pending() == 0; }, 30s));
    }

    void SignIn() { Finish(account.authenticate(false, ada.email, ada.password, "")); }

    /// A count that rises whenever the event is raised.
    int& Count(Event<>& event)
    {
        int& count = counts.emplace_back();
        event.Add(phone, [&count] { ++count; });
        return count;
    }

    std::deque<int> counts;
    AppPhone phone;
    LocalServer& server = phone.server;
    UserAuthenticator& account = phone.Service<UserAuthenticator>();
    GameInfo& info = phone.Service<GameInfo>();
    const localserver::User ada = server.CreateUser();
};

} // namespace zelmo
