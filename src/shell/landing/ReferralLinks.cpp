#include "shell/landing/ReferralLinks.h"

#include "engine/net/Url.h"
#include "engine/platform/Links.h"

#include <nlohmann/json.hpp>

namespace zelmo {

void ReferralLinks::OnStart()
{
    Start(Listen());
}

Routine ReferralLinks::Listen()
{
    co_await NextFrame();
    if (!Links::Incoming())
        OnMetadata("{}");
    DeliverWaitingLink();
    Links::Current().OnIncoming.Add(*this, &ReferralLinks::DeliverWaitingLink);
}

/// A sign-in link has been taken by `ReceiveMessages` before it gets here.
void ReferralLinks::DeliverWaitingLink()
{
    const auto link = Links::TakeIncoming();
    if (!link)
        return;
    nlohmann::json metadata;
    metadata["~referring_link"] = *link;
    for (const char* key : {"link_type", "access_key", "job_id"})
        if (const auto value = Url::QueryValue(*link, key))
            metadata[key] = *value;
    OnMetadata(metadata.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

} // namespace zelmo
