/*
 * Keeps the tree of objects and what follows from it: world placement, activity and paths. Local
 * values are the source; the world matrix is computed on demand and cached until `MarkMoved`
 * invalidates it, which every change of place, angle, scale or parent must call. Activity is
 * instead pushed down the branch at once, and hooks run after the flags are settled. Creation
 * hooks and destruction are left to the scene.
 */
#include "engine/scene/SceneObject.h"

#include "engine/platform/Log.h"
#include "engine/scene/Scene.h"

namespace zelmo {
namespace {

float DivideOr(float value, float divisor, float fallback)
{
    return divisor == 0 ? fallback : value / divisor;
}

} // namespace

SceneObject::SceneObject(Scene& scene, std::string name, std::uint64_t serial)
    : name(std::move(name)), scene(scene), serial(serial)
{
}

SceneObject::~SceneObject() = default;

Component& SceneObject::Attach(std::unique_ptr<Component> component, Component::Copier copier,
                               FrequentHooks used)
{
    Component& added = *components.emplace_back(std::move(component));
    // All of this must be set before `Welcome`, which may run the component's first hooks before
    // it returns.
    added.object = this;
    added.copier = copier;
    added.hooks = used;
    hooks.Include(used);
    scene.Welcome(added);
    return added;
}

Component& SceneObject::AttachCopyOf(const Component& original)
{
    // The copier was made in `Add`, where the concrete type was known, so the copy has that type
    // even through a reference to a base. It is null for a class that is not `Copyable`.
    return Attach(original.copier(original), original.copier, original.hooks);
}

SceneObject& SceneObject::AddChild(std::string childName)
{
    SceneObject& child = scene.Add(std::move(childName));
    child.layer = layer;
    child.SetParentKeepingLocal(this);
    return child;
}

SceneObject& SceneObject::AddChild(const Template& source)
{
    return scene.Add(source, this, nullptr);
}

SceneObject* SceneObject::Find(std::string_view path) const
{
    const std::size_t slash = path.find('/');
    for (SceneObject* child : children) {
        // Unlike the first step of `Scene::Find`, this accepts inactive objects.
        if (child->name != path.substr(0, slash) || child->IsDoomed())
            continue;
        if (SceneObject* found =
                slash == std::string_view::npos ? child : child->Find(path.substr(slash + 1)))
            return found;
    }
    return nullptr;
}

void SceneObject::SetParent(SceneObject* newParent)
{
    // The world values must be read before the parent changes.
    const Vec3 position = Position();
    const float angle = Angle();
    const Vec3 size = WorldScale();
    const Vec3 parentSize = newParent ? newParent->WorldScale() : Vec3(1);

    SetParentKeepingLocal(newParent);
    SetPosition(position).SetAngle(angle);
    // A world size of 2 under a parent of size 4 becomes a local 0.5. Where the parent's size is 0
    // no quotient exists, and the old local scale stays.
    SetScale({DivideOr(size.x, parentSize.x, scale.x), DivideOr(size.y, parentSize.y, scale.y),
              DivideOr(size.z, parentSize.z, scale.z)});
}

void SceneObject::SetParentKeepingLocal(SceneObject* newParent)
{
    if (newParent == parent)
        return;
    // `IsWithin` also holds for the object itself. A cycle would make the recursive walks up and
    // down the tree endless.
    if (newParent && newParent->IsWithin(*this)) {
        Log::Error("\"{}\" cannot become its own descendant", Path());
        return;
    }
    if (parent)
        std::erase(parent->children, this);
    parent = newParent;
    if (parent)
        parent->children.push_back(this);
    MarkMoved();
    // This may run hooks, so it comes after both child lists and the parent pointer agree.
    FollowParentActivity();
}

void SceneObject::SetSiblingIndex(std::size_t index)
{
    if (!parent)
        return;
    auto& siblings = parent->children;
    std::erase(siblings, this);
    // The index counts without the object itself: moving A to 2 in A, B, C gives B, C, A. Larger
    // indexes mean the end.
    siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(std::min(index, siblings.size())), this);
}

bool SceneObject::IsWithin(const SceneObject& ancestor) const
{
    return this == &ancestor || (parent && parent->IsWithin(ancestor));
}

std::string SceneObject::Path() const
{
    return parent ? parent->Path() + "/" + name : name;
}

SceneObject& SceneObject::SetActive(bool activate)
{
    activeSelf = activate;
    FollowParentActivity();
    return *this;
}

/// The whole branch changes before the first hook runs, so that every hook sees the final picture.
void SceneObject::FollowParentActivity()
{
    std::vector<Component*> affected;
    MarkActivity(affected);
    for (Component* component : affected) {
        // Asks for the state as it is now, because the hook of an earlier component may have
        // switched the object again.
        if (!component->Object().active)
            component->StopAllRoutines();
        component->FollowSwitches();
    }
}

void SceneObject::MarkActivity(std::vector<Component*>& affected)
{
    const bool shouldBeActive = activeSelf && (!parent || parent->active);
    // If this object does not change, nothing below it does either. A child that is switched off
    // itself stays inactive when its parent comes on.
    if (shouldBeActive == active)
        return;
    active = shouldBeActive;
    for (const auto& component : components)
        affected.push_back(component.get());
    for (SceneObject* child : children)
        child->MarkActivity(affected);
}

void SceneObject::Destroy(float delaySeconds)
{
    scene.Doom(*this, delaySeconds);
}

void SceneObject::SurviveSceneLoads()
{
    // The flag goes to the present root, because unloading looks at roots only.
    if (parent)
        parent->SurviveSceneLoads();
    else
        survivesLoads = true;
}

SceneObject& SceneObject::SetLocalPosition(Vec3 position)
{
    localPosition = position;
    MarkMoved();
    return *this;
}

SceneObject& SceneObject::SetLocalAngle(float degrees)
{
    localAngle = degrees;
    MarkMoved();
    return *this;
}

SceneObject& SceneObject::SetScale(Vec3 newScale)
{
    scale = newScale;
    MarkMoved();
    return *this;
}

float SceneObject::Angle() const
{
    // Under a parent at 30 degrees that is mirrored, a local angle of 10 gives 20 in the world.
    return parent ? parent->Angle() + localAngle * parent->Handedness() : localAngle;
}

Vec3 SceneObject::WorldScale() const
{
    // Multiplies axis by axis and ignores rotation: a child turned by 90 degrees in a parent
    // scaled (2, 1) still reports (2, 1).
    return parent ? parent->WorldScale() * scale : scale;
}

float SceneObject::Handedness() const
{
    const Vec3 size = WorldScale();
    // Mirroring both x and y amounts to a half turn, so only a single mirrored axis reverses the
    // sense of rotation.
    return size.x * size.y < 0 ? -1 : 1;
}

SceneObject& SceneObject::SetPosition(Vec3 position)
{
    return SetLocalPosition(parent ? parent->ToLocal(position) : position);
}

SceneObject& SceneObject::SetAngle(float degrees)
{
    // Undoes `Angle`: for 20 under that mirrored parent at 30, (20 - 30) * -1 gives back 10.
    return SetLocalAngle(parent ? (degrees - parent->Angle()) * parent->Handedness() : degrees);
}

const Mat4& SceneObject::WorldMatrix() const
{
    if (!moved)
        return worldMatrix;
    const Vec2 right = localAngle == 0 ? Vec2(1, 0) : Rotated({1, 0}, localAngle);
    // The columns are the turned and scaled x axis, the y axis at a right angle to it, z, and the
    // position.
    const Mat4 local(glm::vec4(right * scale.x, 0, 0), glm::vec4(Vec2(-right.y, right.x) * scale.y, 0, 0),
                     glm::vec4(0, 0, scale.z, 0), glm::vec4(localPosition, 1));
    worldMatrix = parent ? parent->WorldMatrix() * local : local;
    // The parent's call has cleared its own flag by now, so an object that is not marked never has
    // a marked ancestor. `MarkMoved` relies on that.
    moved = false;
    return worldMatrix;
}

Vec3 SceneObject::ToLocal(Vec3 worldPoint) const
{
    const Mat4& matrix = WorldMatrix();
    const Vec3 offset = worldPoint - Vec3(matrix[3]);
    // Inverts the x and y part by its determinant; z stands apart because rotation is about z
    // only. With scale 2, no rotation and the object at x = 1, a world x of 5 gives 4 * 2 / 4 = 2.
    const float determinant = matrix[0].x * matrix[1].y - matrix[1].x * matrix[0].y;
    return {DivideOr(offset.x * matrix[1].y - offset.y * matrix[1].x, determinant, 0),
            DivideOr(offset.y * matrix[0].x - offset.x * matrix[0].y, determinant, 0),
            DivideOr(offset.z, matrix[2].z, 0)};
}

/// A moved object's descendants are always marked too, so the walk can stop at one.
void SceneObject::MarkMoved()
{
    if (std::exchange(moved, true))
        return;
    for (SceneObject* child : children)
        child->MarkMoved();
}

} // namespace zelmo
