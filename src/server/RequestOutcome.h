#pragma once

#include <memory>
#include <string>

namespace zelmo {

/// What became of one account request, for the code that awaited it. That code makes one, hands it to the
/// request and reads it once the request has ended; the request fills it in as it goes, even when nobody
/// waits for it any more. The account client's `ErrorString` also holds the text of the last failure of any
/// request, for the screens that show it.
struct RequestOutcome {
    bool succeeded = false;
    int status = 0;    ///< of the server's answer; 0 without one
    std::string error; ///< why it failed; may be empty when the server did not say
};

using RequestOutcomePtr = std::shared_ptr<RequestOutcome>;

inline RequestOutcomePtr NewOutcome()
{
    return std::make_shared<RequestOutcome>();
}

} // namespace zelmo
