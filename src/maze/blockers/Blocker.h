#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace zelmo {

class Tile;

/// Lies on a tile, with a collider of its own, and keeps the tile frozen until it opens. This plain kind
/// opens when it is tapped.
class Blocker : public Component {
public:
    virtual void Unfreeze();
    void Refreeze();
    bool IsFrozen() const { return blocked; }
    Tile& GetParent() const;

protected:
    /// A kind that has more to set up calls this first.
    void OnStart() override;
    void OnPointerRelease() override;

    /// It is closed and the board is not locked.
    bool TakesTaps() const;

private:
    void ScaleTo(Vec3 scale, Ease ease);

    bool blocked = false;
    Vec3 startScale{1};
    Tween scaling;
};

} // namespace zelmo
