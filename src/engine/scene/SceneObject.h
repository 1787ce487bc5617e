#pragma once

#include "engine/scene/Component.h"

#include <span>
#include <string>

namespace zelmo {

class Scene;
class Template;

/// A named thing in the scene, with a place, children and components. The scene owns it.
///
/// x points right, y up and z away from the camera. Angles are degrees about z, anticlockwise.
class SceneObject final : public Tracked {
public:
    std::string name;
    int layer = 0; ///< 0..31, for camera masks and collisions; a new child starts with its parent's

    SceneObject(const SceneObject&) = delete;
    ~SceneObject() override;

    /// Adds a component. In a builder its hooks wait for the builder's end; otherwise they run at once.
    template <class T, class... Arguments>
    T& Add(Arguments&&... arguments);
    /// Adds a component of the same dynamic type and settings. Its class must be `Copyable`.
    template <class T>
    T& AddCopyOf(const T& original);

    SceneObject& AddChild(std::string childName);
    /// The instance's place is local to this object.
    SceneObject& AddChild(const Template& source);

    /// Look-ups by type take base classes and interfaces too, skip what is doomed, and give null for none.
    template <class T>
    T* Get() const;
    template <class T>
    std::vector<T*> GetAll() const;
    /// This object first, then its descendants depth first, inactive ones included.
    template <class T>
    T* GetInChildren() const;
    template <class T>
    std::vector<T*> GetAllInChildren() const;
    /// This object first, then its ancestors.
    template <class T>
    T* GetInParents() const;

    /// The descendant at a path such as "Meter/LeftCap", active or not, or null.
    SceneObject* Find(std::string_view path) const;
    /// That descendant's component, or null.
    template <class T>
    T* Find(std::string_view path) const;

    /// Calls a hook of each component that is switched on.
    template <class... Parameters, class... Arguments>
    void Send(void (Component::*hook)(Parameters...), Arguments&&... arguments);
    /// Those that any of its components, past or present, has a use for.
    const FrequentHooks& Hooks() const { return hooks; }

    SceneObject* Parent() const { return parent; }
    /// Copy it before a loop that adds or reparents children.
    const std::vector<SceneObject*>& Children() const { return children; }
    /// Null makes it a root. It keeps its place, angle and size in the world.
    void SetParent(SceneObject* newParent);
    /// As `SetParent`, but it keeps its local values.
    void SetParentKeepingLocal(SceneObject* newParent);
    void SetSiblingIndex(std::size_t index);
    /// Whether it is `ancestor` or one of its descendants.
    bool IsWithin(const SceneObject& ancestor) const;
    std::string Path() const;

    /// It and all its ancestors are switched on.
    bool IsActive() const { return active; }
    bool IsActiveSelf() const { return activeSelf; }
    SceneObject& SetActive(bool activate);

    /// Removes it and its children at the end of the frame in which the delay runs out.
    void Destroy(float delaySeconds = 0);
    bool IsDoomed() const;
    /// Its root object is kept when a scene is loaded.
    void SurviveSceneLoads();

    Vec3 LocalPosition() const { return localPosition; }
    float LocalAngle() const { return localAngle; }
    Vec3 Scale() const { return scale; }
    SceneObject& SetLocalPosition(Vec3 position);
    SceneObject& SetLocalAngle(float degrees);
    /// Local; a negative value mirrors.
    SceneObject& SetScale(Vec3 newScale);
    SceneObject& SetScale(float uniform) { return SetScale(Vec3(uniform)); }
    /// `SetLocalPosition`, short for builders.
    SceneObject& At(float x, float y, float z = 0) { return SetLocalPosition({x, y, z}); }

    Vec3 Position() const { return WorldMatrix()[3]; }
    float Angle() const;
    Vec3 WorldScale() const;
    SceneObject& SetPosition(Vec3 position);
    SceneObject& SetAngle(float degrees);

    const Mat4& WorldMatrix() const;
    Vec3 ToWorld(Vec3 localPoint) const { return WorldMatrix() * glm::vec4(localPoint, 1); }
    /// Gives 0 along what a scale of 0 has flattened.
    Vec3 ToLocal(Vec3 worldPoint) const;

    /// Rises in the order in which objects were built; it settles ties.
    std::uint64_t Serial() const { return serial; }

private:
    friend class Component;
    friend class Scene;

    SceneObject(Scene& scene, std::string name, std::uint64_t serial);

    Component& Attach(std::unique_ptr<Component> component, Component::Copier copier, FrequentHooks used);
    Component& AttachCopyOf(const Component& original);
    void FollowParentActivity();
    void MarkActivity(std::vector<Component*>& affected);
    void MarkMoved();
    /// -1 where the world mirrors this object, so that its children turn the other way.
    float Handedness() const;

    template <class T>
    void CollectInChildren(std::vector<T*>& found) const;

    Scene& scene;
    std::uint64_t serial;
    SceneObject* parent = nullptr;
    std::vector<SceneObject*> children;
    std::vector<std::unique_ptr<Component>> components;
    FrequentHooks hooks;

    Vec3 localPosition{0};
    float localAngle = 0;
    Vec3 scale{1};
    mutable Mat4 worldMatrix{1};
    mutable bool moved = true;

    double destroyTime = std::numeric_limits<double>::infinity();
    bool activeSelf = true;
    bool active = true;
    bool survivesLoads = false;
    bool retired = false;
};

template <class T>
T* Component::Get() const
{
    return object->Get<T>();
}

template <class T, class... Arguments>
T& SceneObject::Add(Arguments&&... arguments)
{
    Component::Copier copier = nullptr;
    if constexpr (T::Copyable)
        copier = [](const Component& original) -> std::unique_ptr<Component> {
            return std::make_unique<T>(static_cast<const T&>(original));
        };
    return static_cast<T&>(
        Attach(std::make_unique<T>(std::forward<Arguments>(arguments)...), copier, FrequentHooks::Of<T>()));
}

template <class T>
T& SceneObject::AddCopyOf(const T& original)
{
    static_assert(T::Copyable);
    return static_cast<T&>(AttachCopyOf(original));
}

template <class T>
T* SceneObject::Get() const
{
    for (const auto& component : components)
        if (auto* match = dynamic_cast<T*>(component.get()); match && !component->IsDoomed())
            return match;
    return nullptr;
}

template <class T>
std::vector<T*> SceneObject::GetAll() const
{
    std::vector<T*> found;
    for (const auto& component : components)
        if (auto* match = dynamic_cast<T*>(component.get()); match && !component->IsDoomed())
            found.push_back(match);
    return found;
}

template <class T>
T* SceneObject::GetInChildren() const
{
    T* found = Get<T>();
    for (std::size_t index = 0; !found && index < children.size(); ++index)
        found = children[index]->GetInChildren<T>();
    return found;
}

template <class T>
std::vector<T*> SceneObject::GetAllInChildren() const
{
    std::vector<T*> found;
    CollectInChildren(found);
    return found;
}

template <class T>
void SceneObject::CollectInChildren(std::vector<T*>& found) const
{
    for (T* own : GetAll<T>())
        found.push_back(own);
    for (const SceneObject* child : children)
        child->CollectInChildren(found);
}

template <class T>
T* SceneObject::GetInParents() const
{
    T* found = Get<T>();
    return found || !parent ? found : parent->GetInParents<T>();
}

template <class T>
T* SceneObject::Find(std::string_view path) const
{
    const SceneObject* descendant = Find(path);
    return descendant ? descendant->Get<T>() : nullptr;
}

template <class... Parameters, class... Arguments>
void SceneObject::Send(void (Component::*hook)(Parameters...), Arguments&&... arguments)
{
    const std::size_t present = components.size();
    for (std::size_t index = 0; index < present; ++index)
        if (components[index]->IsOn())
            (components[index].get()->*hook)(arguments...);
}

} // namespace zelmo
