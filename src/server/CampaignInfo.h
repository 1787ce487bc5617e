#pragma once

#include <string>

namespace zelmo {

/// A job that the user has applied to, and the games that it requires.
struct CampaignInfo {
    std::string CampaignTitle = "uninitialized";
    bool pxRequired = false;
    bool tyRequired = false;
    bool dfRequired = false;

    bool operator==(const CampaignInfo&) const = default;
};

} // namespace zelmo
