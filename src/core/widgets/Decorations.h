#pragma once

/// Small components that colour or move a scene's decoration.

#include "core/state/StateMachineObject.h"
#include "engine/draw/Sprite.h"

namespace zelmo {

/// Colours the first four vertices of its object's mesh start, end, start, end.
class GradientQuad final : public Component {
public:
    Color StartColor;
    Color EndColor;

private:
    void OnStart() override;
};

/// Swaps the picture of the UI image on its object twice a second.
class Controller_ImageToggle final : public Component {
public:
    Sprite sprite1;
    Sprite sprite2;

private:
    void OnStart() override;
    void Swap();
};

/// Drifts along x.
class Walker final : public Component {
public:
    float velocity = 0.1F; ///< world units per physics step

private:
    void OnPhysicsStep() override;
};

/// Says with which sprite, and how many times, a scene's builder tiles this object.
class SpriteTiler final : public StateMachineObject {
public:
    Sprite tileSprite;
    int numTiles = 1;
};

} // namespace zelmo
