#pragma once

#include "engine/scene/SceneObject.h"

namespace zelmo {

/// A recipe for an object: a name, and a builder that fills an empty object of that name. A cheap value,
/// which may be empty. Two templates are the same when their names are.
class Template {
public:
    using Builder = std::function<void(SceneObject&)>;

    Template() = default;
    Template(std::string name, Builder builder);

    explicit operator bool() const { return recipe != nullptr; }
    bool operator==(const Template& other) const { return Name() == other.Name(); }
    const std::string& Name() const;

    /// An instance whose hooks never run and that no look-up finds, for reading the settings.
    const SceneObject& Prototype() const;

    template <class T>
    const T* Get() const
    {
        return recipe ? Prototype().Get<T>() : nullptr;
    }

    /// Builds a root object. Its creation and enable hooks have run on return, its start hooks have not.
    /// `adjust` is called after the builder and before any hook. See also `SceneObject::AddChild`.
    SceneObject& Instantiate(const Builder& adjust = nullptr) const;
    SceneObject& Instantiate(Vec3 position, float angle = 0) const;

private:
    friend class Scene;
    struct Recipe;

    void Fill(SceneObject& object) const;

    std::shared_ptr<Recipe> recipe;
};

} // namespace zelmo
