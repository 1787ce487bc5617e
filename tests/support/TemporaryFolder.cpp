/*
 * Ties a uniquely named folder under the system's temporary directory to the lifetime of an
 * object.
 */
#include "support/TemporaryFolder.h"

#include "engine/platform/Log.h"

#include <cstdlib>

namespace zelmo {

TemporaryFolder::TemporaryFolder()
{
    std::string pattern = std::filesystem::temp_directory_path() / "zelmo-test-XXXXXX";
    // mkdtemp writes the final name over the X's in place.
    if (!mkdtemp(pattern.data()))
        Log::Fatal("Cannot create {}", pattern);
    path = pattern;
}

TemporaryFolder::~TemporaryFolder()
{
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

} // namespace zelmo
