/*
 * Holds the shared recipe behind template values and builds objects from it, either into the
 * current scene or, once, as a prototype for reading.
 */
#include "engine/scene/Template.h"

#include "engine/platform/Log.h"
#include "engine/scene/Scene.h"

namespace zelmo {

// Copies of a template share one recipe, and with it one prototype. `shelf` owns the object that
// `prototype` points to.
struct Template::Recipe {
    std::string name;
    Builder builder;
    std::unique_ptr<Scene> shelf;
    SceneObject* prototype = nullptr;
};

Template::Template(std::string name, Builder builder) : recipe(std::make_shared<Recipe>())
{
    recipe->name = std::move(name);
    recipe->builder = std::move(builder);
}

const std::string& Template::Name() const
{
    // Gives empty templates a name to return by reference, which also makes them compare equal to
    // each other.
    static const std::string none;
    return recipe ? recipe->name : none;
}

const SceneObject& Template::Prototype() const
{
    if (!recipe)
        Log::Fatal("An empty template was read");
    // Built on first use, so the builder also runs for a template that is only read.
    if (!recipe->prototype) {
        recipe->shelf = std::make_unique<Scene>(Scene::Kind::Inert);
        recipe->prototype = &recipe->shelf->Add(*this);
    }
    return *recipe->prototype;
}

SceneObject& Template::Instantiate(const Builder& adjust) const
{
    return Scene::Current().Add(*this, nullptr, adjust);
}

SceneObject& Template::Instantiate(Vec3 position, float angle) const
{
    return Instantiate([&](SceneObject& object) { object.SetPosition(position).SetAngle(angle); });
}

void Template::Fill(SceneObject& object) const
{
    if (!recipe)
        Log::Fatal("An empty template was instantiated");
    recipe->builder(object);
}

} // namespace zelmo
