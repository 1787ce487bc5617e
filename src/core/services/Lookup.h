#pragma once

#include "engine/scene/Scene.h"

#include <string_view>
#include <typeinfo>

namespace zelmo {

/// The name of the one object that carries the services for the whole run.
inline constexpr std::string_view ServiceObjectName = "StaticGlobals";

/// A component of the service object, or null.
template <class T>
T* FindService()
{
    return Scene::Find<T>(ServiceObjectName);
}

void WarnOfMissingObject(std::string_view objectName);
void WarnOfMissingComponent(const std::type_info& type);

/// A collaborator that is found by its object's name when first needed, and again if it has gone. Each
/// failure writes a warning. `T` is a component of that object, or `SceneObject` for the object itself.
///
///     Lookup<GameInfo> gameInfo;                      // on the service object
///     Lookup<LevelController> level{"LevelController"};
template <class T>
class Lookup {
public:
    Lookup() = default;
    /// The name is not copied.
    explicit Lookup(std::string_view objectName) : objectName(objectName) {}

    T* Get() const { return Resolve(); }
    operator T*() const { return Resolve(); }
    /// For what must be there: these stop the program when it is not.
    T* operator->() const { return Resolve().operator->(); }
    T& operator*() const { return *Resolve(); }

private:
    const Ref<T>& Resolve() const
    {
        if (cached)
            return cached;
        if constexpr (std::is_same_v<T, SceneObject>) {
            if (!(cached = Scene::Find(objectName)))
                WarnOfMissingObject(objectName);
        } else if (!(cached = Scene::Find<T>(objectName))) {
            WarnOfMissingComponent(typeid(T));
        }
        return cached;
    }

    std::string_view objectName = ServiceObjectName;
    mutable Ref<T> cached;
};

} // namespace zelmo
