/*
 * Finds a header by comparing lower-cased names one by one, since the map's keys keep their
 * spelling.
 */
#include "localserver/Exchange.h"

#include "localserver/Encoding.h"

namespace zelmo::localserver {

std::string Request::Header(std::string_view name) const
{
    for (const auto& [key, value] : headers) {
        if (LowerCase(key) == LowerCase(name))
            return value;
    }
    return {};
}

} // namespace zelmo::localserver
