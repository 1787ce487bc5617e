#include "shell/landing/ReferralLinks.h"

#include "engine/platform/Links.h"
#include "shell/landing/CampaignLink.h"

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
    OnMetadata(CampaignLink::MetadataOf(*link));
}

} // namespace zelmo
