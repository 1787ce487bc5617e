#pragma once

namespace zelmo {

/// A component that stands still while its game is paused.
class PauseListener {
public:
    virtual ~PauseListener() = default;

    virtual void OnPause() = 0;
    virtual void OnResume() = 0;
};

} // namespace zelmo
