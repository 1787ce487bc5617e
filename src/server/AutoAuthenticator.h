#pragma once

#include "engine/scene/Component.h"

namespace zelmo {

/// When its scene opens with nobody signed in, signs in with the remembered e-mail address and password.
class AutoAuthenticator final : public Component {
private:
    void OnStart() override;
    Routine authenticate();
};

} // namespace zelmo
