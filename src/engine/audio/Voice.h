#pragma once

namespace zelmo {

/// A clip that is sounding. Destroying the voice silences it.
class Voice {
public:
    virtual ~Voice() = default;

    /// 0 to 1.
    virtual void SetGain(float gain) = 0;
    virtual bool HasEnded() const = 0;
};

} // namespace zelmo
