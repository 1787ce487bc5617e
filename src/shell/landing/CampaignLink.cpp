#include "shell/landing/CampaignLink.h"

#include "engine/net/Url.h"
#include "server/JsonReading.h"

#include <nlohmann/json.hpp>

#include <charconv>

namespace zelmo {

std::string CampaignLink::MetadataOf(const std::string& link)
{
    nlohmann::json metadata;
    metadata["~referring_link"] = link;
    for (const char* key : {"link_type", "access_key", "job_id"})
        if (const auto value = Url::QueryValue(link, key))
            metadata[key] = *value;
    return metadata.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::optional<CampaignLink> CampaignLink::Read(const std::string& metadata)
{
    const nlohmann::json object = ParseJsonObject(metadata);
    for (const char* key : {"link_type", "access_key", "job_id", "~referring_link"})
        if (!object.contains(key))
            return std::nullopt;

    CampaignLink link{.accessKey = TextOf(object, "access_key"),
                      .address = TextOf(object, "~referring_link")};
    const std::string jobId = object["job_id"].is_null() ? "0" : TextOf(object, "job_id");
    const auto [end, error] = std::from_chars(jobId.data(), jobId.data() + jobId.size(), link.jobId);
    return error == std::errc() && end == jobId.data() + jobId.size() ? std::optional(link) : std::nullopt;
}

} // namespace zelmo
