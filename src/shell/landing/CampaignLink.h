#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zelmo {

/// What a campaign link that opened the app asks for: to apply the user to one job.
struct CampaignLink {
    std::string accessKey;
    int jobId = 0;
    std::string address;

    bool IsComplete() const { return jobId != 0 && !accessKey.empty() && !address.empty(); }

    /// The link's query values and the link itself as a JSON object, as `ReferralLinks` delivers them.
    static std::string MetadataOf(const std::string& link);
    /// None unless the metadata names all four values and the job id is a whole number.
    static std::optional<CampaignLink> Read(const std::string& metadata);
};

} // namespace zelmo
