#pragma once

#include <nlohmann/json_fwd.hpp>

namespace zelmo::localserver {

class Backend;

/// The app's deployment settings for this server. The secrets in them are made on first use and kept.
nlohmann::json MakeAppSettings(Backend& backend);

} // namespace zelmo::localserver
