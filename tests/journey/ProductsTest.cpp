/*
 * Starts the app as four products in turn and checks the name and version that GameInfo holds. The
 * same pair then goes into an eligibility request, and the headers of what the phone's server
 * recorded must repeat it.
 */
#include "server/UserAuthenticator.h"
#include "support/app/AppPhone.h"

#include <gtest/gtest.h>

namespace zelmo {
namespace {

/// Each program tells which product it is by the number of its scenes alone, and says so to the server.
TEST(Products, KnowThemselvesByTheirScenesAndSendTheirNameAndVersion)
{
    struct Row {
        Product product;
        const char* identity;
    };
    for (const auto& [product, identity] :
         {Row{Product::Combined, "VodadideDudir 2.03.01"}, Row{Product::Plexaro, "Plexaro 1.23.01"},
          Row{Product::Tepanyo, "TepanyoMobile 1.23.01"},
          Row{Product::Drenchford, "Drenchford4Business 1.23.01"}}) {
        AppPhone phone({.product = product});
        const auto& info = phone.Service<GameInfo>();
        EXPECT_EQ(fmt::format("{} {}", info.GameName, info.Version), identity);

        auto& account = phone.Service<UserAuthenticator>();
        const auto request = account.Start(account.checkEligibility(info.Version, info.GameName));
        // The request has to end before the recorded headers are read. A failure here leaves the
        // whole test, so the products further down the table are not tried.
        ASSERT_TRUE(phone.Until([&] { return !request.IsRunning(); }));
        for (const auto& sent : phone.server.Requests())
            EXPECT_EQ(sent.Header("Zelmo-App-Name") + " " + sent.Header("Zelmo-App-Version-Name"), identity)
                << sent.path;
    }
}

} // namespace
} // namespace zelmo
