#pragma once

#include "localserver/Records.h"

namespace zelmo::localserver {

/// The messages of a batch. Throws a `Refusal` unless its range, its metadata and its messages all agree, and
/// each message has exactly the keys that the message catalogue gives its type.
std::vector<StoredMessage> CheckedMessages(const StoredBatch& batch);

} // namespace zelmo::localserver
