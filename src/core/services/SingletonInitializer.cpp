/*
 * Instantiates the template in `OnCreate` and destroys its own object later, in `OnStart`.
 */
#include "core/services/SingletonInitializer.h"

#include "engine/scene/Scene.h"

namespace zelmo {

void SingletonInitializer::OnCreate()
{
    if (source && !Scene::Find(source.Name()))
        source.Instantiate();
}

void SingletonInitializer::OnStart()
{
    Object().Destroy();
}

} // namespace zelmo
