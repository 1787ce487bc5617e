#pragma once

#include <concepts>

namespace zelmo {

class Component;

/// Which of the hooks that come up in every frame or physics step a component has a use for. Most have none,
/// and with hundreds of bodies in play the empty calls would add up.
struct FrequentHooks {
    bool physicsStep = false;
    bool update = false;
    bool lateUpdate = false;
    bool stay = false; ///< of a trigger or of a collision

    /// A hook is unused if it is still `Component`'s own. One that a class has made private is not.
    template <class T>
    static constexpr FrequentHooks Of()
    {
        return {.physicsStep = !requires {IsInherited(&T::OnPhysicsStep);
    }
    , .update = !requires { IsInherited(&T::OnUpdate); }
    , .lateUpdate = !requires { IsInherited(&T::OnLateUpdate); }
    , .stay = !requires { IsInherited(&T::OnTriggerStay), IsInherited(&T::OnCollisionStay); }
};
} // namespace zelmo

void Include(const FrequentHooks& more)
{
    physicsStep |= more.physicsStep;
    update |= more.update;
    lateUpdate |= more.lateUpdate;
    stay |= more.stay;
}

private:
template <std::same_as<Component> Owner, class... Parameters>
static void IsInherited(void (Owner::*hook)(Parameters...));
}
;

} // namespace zelmo
