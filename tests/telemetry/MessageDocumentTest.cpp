#include "messagecatalogue/CatalogueDocument.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace zelmo {
namespace {

constexpr const char* WriteSwitch = "ZELMO_WRITE_MESSAGE_DOCUMENT";

TEST(MessageDocument, ListsTheCatalogueAsItIs)
{
    std::ifstream file(ZELMO_MESSAGE_DOCUMENT);
    ASSERT_TRUE(file) << ZELMO_MESSAGE_DOCUMENT << " cannot be read";
    std::stringstream committed;
    committed << file.rdbuf();

    const std::optional<std::string> written = catalogue::WithCatalogue(committed.str());
    ASSERT_TRUE(written) << "docs/messages.md lacks the lines where the catalogue begins and ends";
    if (std::getenv(WriteSwitch)) {
        std::ofstream(ZELMO_MESSAGE_DOCUMENT) << *written;
        return;
    }
    EXPECT_TRUE(committed.str() == *written)
        << "docs/messages.md does not list the message catalogue as it is; " << WriteSwitch
        << "=1 ./test.sh -R MessageDocument writes it anew.";
}

} // namespace
} // namespace zelmo
