#pragma once

#include "messagecatalogue/MessageCatalogue.h"

#include <string>

#include <nlohmann/json_fwd.hpp>

namespace zelmo::catalogue {

/// How a message's JSON object compares with its type in the catalogue.
struct MessageCheck {
    const MessageType* type = nullptr; ///< null when its "eventType" names none
    const MessageForm* form = nullptr; ///< the form that it has; null when it has none
    /// What is wrong, naming the key ("has no key levelOutcome"); empty when nothing is.
    std::string fault = {};
};

MessageCheck CheckMessage(const nlohmann::json& message);

} // namespace zelmo::catalogue
