#pragma once

#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"

namespace zelmo {

/// Holds the objects in the order in which they were built, and calls their components' hooks. There is one
/// live scene for a whole run; `SceneLoader` empties and refills it.
class Scene {
public:
    enum class Kind {
        Live,
        Inert, ///< runs no hook; holds a template's prototype
    };

    explicit Scene(Kind kind);
    Scene(const Scene&) = delete;
    ~Scene();

    static Scene& Current();

    /// A new root object.
    SceneObject& Add(std::string name);
    SceneObject& Add(const Template& source) { return Add(source, nullptr, nullptr); }

    /// Runs code as a builder: the components that it adds get their first hooks when it has returned.
    static void Build(const std::function<void()>& builder) { Current().RunBuilder(builder); }

    /// The first active object of that name, at any depth, or null. A path ("UI/Timer") goes on from there
    /// as `SceneObject::Find` does.
    static SceneObject* Find(std::string_view path);

    /// That object's component, or null.
    template <class T>
    static T* Find(std::string_view path)
    {
        const SceneObject* object = Find(path);
        return object ? object->Get<T>() : nullptr;
    }

    /// The components of that type on active objects, in the order built.
    template <class T>
    static std::vector<T*> FindAll()
    {
        std::vector<T*> found;
        for (const auto& object : Current().objects)
            if (object->IsActive())
                for (T* component : object->GetAll<T>())
                    found.push_back(component);
        return found;
    }

    template <class T>
    static T* FindFirst()
    {
        for (const auto& object : Current().objects)
            if (T* component = object->IsActive() ? object->Get<T>() : nullptr)
                return component;
        return nullptr;
    }

    /// All objects, also inactive and doomed ones.
    const std::vector<std::unique_ptr<SceneObject>>& Objects() const { return objects; }

    /// Calls a hook of every component that is switched on.
    template <class... Parameters, class... Arguments>
    void Broadcast(void (Component::*hook)(Parameters...), const Arguments&... arguments)
    {
        for (std::size_t index = 0; index < objects.size(); ++index)
            objects[index]->Send(hook, arguments...);
    }

    void RunPendingStarts();
    /// Calls a per-frame hook of every running component, with pending starts ahead of each call.
    void RunStep(void (Component::*hook)(), bool FrequentHooks::*used);
    void DestroyDoomed();
    /// Destroys everything that does not survive scene loads.
    void Unload();
    void DestroyEverything();

private:
    friend class Component;
    friend class SceneObject;
    friend class Template;

    static bool HasCome(double destroyTime);

    SceneObject& Add(const Template& source, SceneObject* parent, const Template::Builder& adjust);
    void RunBuilder(const std::function<void()>& builder);
    void Welcome(Component& component);
    void Doom(SceneObject& object, float delaySeconds);
    void Doom(Component& component, float delaySeconds);
    bool RetireDoomed();
    void Retire(SceneObject& object);
    void FreeRetired();
    void DestroyRoots(bool includingSurvivors);

    Kind kind;
    std::vector<std::unique_ptr<SceneObject>> objects;
    std::vector<Ref<Component>> pendingCreations;
    std::vector<Ref<Component>> pendingStarts;
    std::vector<Ref<SceneObject>> doomedObjects;
    std::vector<Ref<Component>> doomedComponents;
    std::uint64_t nextSerial = 0;
    bool building = false;
};

} // namespace zelmo
