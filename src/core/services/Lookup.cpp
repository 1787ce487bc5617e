/*
 * Writes the warnings for a `Lookup` that found nothing.
 */
#include "core/services/Lookup.h"

#include "engine/platform/Log.h"

#include <cstdlib>
#include <cxxabi.h>

namespace zelmo {

void WarnOfMissingObject(std::string_view objectName)
{
    Log::Warning("{} does not exist.", objectName);
}

void WarnOfMissingComponent(const std::type_info& type)
{
    const std::unique_ptr<char, decltype(&std::free)> readable(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), std::free);
    // Falls back to the raw name if demangling fails. The text after the last colon is logged:
    // "zelmo::GameInfo" gives "GameInfo", and a name without a colon stays whole, because `npos +
    // 1` is 0.
    const std::string_view qualified = readable ? readable.get() : type.name();
    Log::Warning("{} does not exist. Check your StaticGlobals.", qualified.substr(qualified.rfind(':') + 1));
}

} // namespace zelmo
