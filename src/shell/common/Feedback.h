#pragma once

/// Small components by which the front end shows that something is happening.

#include "shell/common/ShellPart.h"

namespace zelmo {

class LocalizeStaticUIText;

/// Fades its object in each time that it is shown. A `card` in it springs up too.
class Entrance final : public Component {
public:
    Ref<SceneObject> card;

private:
    void OnEnable() override;
};

/// Lets its object drift gently up and down.
class Bobbing final : public Component {
public:
    float height = 4;  ///< canvas units
    float seconds = 2; ///< for one way

private:
    void OnStart() override;
};

/// Shows its `sign` while the server is being waited for.
class WaitIndicator final : public Component, ShellPart {
public:
    Ref<SceneObject> sign;

private:
    void OnLateUpdate() override;
};

/// Copies the address of the user's talents, and says so on its label for a moment.
class ShareButton final : public Component, ShellPart {
public:
    Ref<LocalizeStaticUIText> label;

    void ShareZelmoURL();
};

} // namespace zelmo
