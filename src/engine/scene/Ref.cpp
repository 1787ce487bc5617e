/*
 * Stops the program when an empty `Ref` is used, naming the pointer type in readable form, or as
 * `typeid` gives it when demangling fails.
 */
#include "engine/scene/Ref.h"

#include "engine/platform/Log.h"

#include <cxxabi.h>

namespace zelmo {

void FailOnEmptyRef(const std::type_info& pointerType)
{
    const char* readable = abi::__cxa_demangle(pointerType.name(), nullptr, nullptr, nullptr);
    Log::Fatal("An empty Ref was used as {}", readable ? readable : pointerType.name());
}

} // namespace zelmo
