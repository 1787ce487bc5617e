// One fuzz target: ZELMO_FUZZ_CHECK names the check of tests/fuzz/Checks.h that it runs.
#include "fuzz/Checks.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const zelmo::fuzz::Outcome outcome = zelmo::fuzz::ZELMO_FUZZ_CHECK(bytes);
    if (!outcome.fault.empty()) {
        std::fprintf(stderr, "%s\n", outcome.fault.c_str());
        std::abort();
    }
    return 0;
}
