#pragma once

#include "engine/scene/Component.h"

#include <string>

namespace zelmo {

/// Delivers each campaign link that opens the app, once, as a JSON object of its query's values and
/// "~referring_link". In its first frame it delivers the link that is waiting, or "{}" for none.
class ReferralLinks final : public Component {
public:
    Event<const std::string&> OnMetadata;

private:
    void OnStart() override;

    Routine Listen();
    void DeliverWaitingLink();
};

} // namespace zelmo
