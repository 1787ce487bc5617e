/*
 * Carries objects and components through their lives: building, first hooks, per-frame hooks and
 * destruction. New components queue up until the outermost builder ends, and then get their hooks
 * in the order of their objects. Destruction has two phases: `Doom` notes a time, and
 * `DestroyDoomed` later retires what is due and only then frees it. Hooks may therefore add or
 * doom things in the middle of a walk, as long as walks go by index and nothing is erased before
 * `FreeRetired`.
 */
#include "engine/scene/Scene.h"

#include "engine/platform/Log.h"
#include "engine/scene/Time.h"

namespace zelmo {
namespace {

Scene* liveScene = nullptr;

// A negative delay counts as 0, so the result is never earlier than now.
double TimeAfter(float delaySeconds)
{
    return Time::Current().PreciseNow() + std::max(delaySeconds, 0.0F);
}

} // namespace

Scene::Scene(Kind kind) : kind(kind)
{
    if (kind == Kind::Live)
        liveScene = this;
}

Scene::~Scene()
{
    // Only the live scene retires its objects. `liveScene` is cleared last because destruction
    // hooks may still call `Current`.
    if (kind == Kind::Live) {
        DestroyEverything();
        liveScene = nullptr;
    }
}

Scene& Scene::Current()
{
    if (!liveScene)
        Log::Fatal("The scene was used while no engine is running");
    return *liveScene;
}

SceneObject& Scene::Add(std::string name)
{
    // Objects and components draw on the same counter, and objects are only appended, so `objects`
    // stays sorted by serial.
    return *objects.emplace_back(new SceneObject(*this, std::move(name), nextSerial++));
}

SceneObject& Scene::Add(const Template& source, SceneObject* parent, const Template::Builder& adjust)
{
    SceneObject& object = parent ? parent->AddChild(source.Name()) : Add(source.Name());
    // `adjust` runs inside the builder, so the hooks already see what it changed.
    RunBuilder([&] {
        source.Fill(object);
        if (adjust)
            adjust(object);
    });
    return object;
}

void Scene::RunBuilder(const std::function<void()>& builder)
{
    // A nested call, such as adding a template inside `Build`, finds `building` set and leaves its
    // components to the outermost call.
    const bool nested = std::exchange(building, true);
    builder();
    if (nested)
        return;
    building = false;

    // The list is taken and `building` cleared before any hook runs. A component that `OnCreate`
    // adds then opens a builder of its own instead of growing the list being walked.
    auto built = std::exchange(pendingCreations, {});
    // If object 7 got its component before object 4 did, object 4 still goes first. The stable
    // sort keeps the order of adding within one object.
    std::ranges::stable_sort(built, {}, [](const auto& component) { return component->object->serial; });
    for (Component* component : built) {
        component->created = true;
        component->OnCreate();
    }
    // A second loop, so that the whole batch has had `OnCreate` before any component follows its
    // switches.
    for (Component* component : built)
        component->FollowSwitches();
}

void Scene::Welcome(Component& component)
{
    component.serial = nextSerial++;
    // Outside a builder this call is itself the outermost one, so the hooks have run by the time
    // it returns. In an inert scene the component gets a serial and nothing else.
    if (kind == Kind::Live)
        RunBuilder([&] { pendingCreations.emplace_back(component); });
}

SceneObject* Scene::Find(std::string_view path)
{
    // "UI/Timer" splits into "UI" and "Timer". If the first active "UI" has no "Timer", the search
    // goes on to the next "UI".
    const std::size_t slash = path.find('/');
    const std::string_view first = path.substr(0, slash);
    for (const auto& object : Current().objects) {
        if (object->name != first || !object->IsActive() || object->IsDoomed())
            continue;
        if (auto* found =
                slash == std::string_view::npos ? object.get() : object->Find(path.substr(slash + 1)))
            return found;
    }
    return nullptr;
}

void Scene::RunPendingStarts()
{
    // `OnStart` may queue more starts, so batches are taken until none is left.
    while (!pendingStarts.empty()) {
        auto batch = std::exchange(pendingStarts, {});
        // Empty references must go before the sort, which dereferences each one.
        std::erase_if(batch, [](const auto& component) { return !component; });
        std::ranges::sort(batch, {}, [](const auto& component) {
            return std::pair(component->object->serial, component->serial);
        });
        // `started` is set ahead of the call, so a component listed twice starts once. One that is
        // switched off is passed over and stays unstarted.
        for (Component* component : batch)
            if (component->on && !std::exchange(component->started, true))
                component->OnStart();
    }
}

[[gnu::flatten]] void Scene::RunStep(void (Component::*hook)(), bool FrequentHooks::*used)
{
    RunPendingStarts();
    // Hooks add objects and components, so both lists are walked by index.
    for (std::size_t objectIndex = 0; objectIndex < objects.size(); ++objectIndex) {
        // The reference survives growth of `objects`, which holds pointers.
        const SceneObject& object = *objects[objectIndex];
        if (!(object.hooks.*used))
            continue;
        for (std::size_t index = 0; object.active && index < object.components.size(); ++index) {
            Component& component = *object.components[index];
            // What is doomed could not look up its own neighbours any more.
            if (component.hooks.*used && component.on && !component.IsDoomed())
                (component.*hook)();
            // What the hook has just added starts before the next component is called.
            if (!pendingStarts.empty())
                RunPendingStarts();
        }
    }
}

bool Scene::HasCome(double destroyTime)
{
    // An infinite time means not doomed, and skips the clock.
    return std::isfinite(destroyTime) && Time::Current().PreciseNow() + TimeTolerance >= destroyTime;
}

// These two stand here so that they are inlined into `RunStep`, which asks them of every component.
bool SceneObject::IsDoomed() const
{
    // Dooming a parent dooms its branch through this walk; the children's own times stay infinite.
    for (const SceneObject* object = this; object; object = object->parent)
        if (Scene::HasCome(object->destroyTime))
            return true;
    return false;
}

bool Component::IsDoomed() const
{
    return Scene::HasCome(destroyTime) || object->IsDoomed();
}

void Scene::Doom(SceneObject& object, float delaySeconds)
{
    // A finite time means that it is listed already. The earliest time wins: after delays of 5 and
    // then 2 seconds it goes after 2, and a later call with 10 changes nothing.
    if (!std::isfinite(object.destroyTime))
        doomedObjects.emplace_back(object);
    object.destroyTime = std::min(object.destroyTime, TimeAfter(delaySeconds));
}

void Scene::Doom(Component& component, float delaySeconds)
{
    if (!std::isfinite(component.destroyTime))
        doomedComponents.emplace_back(component);
    component.destroyTime = std::min(component.destroyTime, TimeAfter(delaySeconds));
}

void Scene::DestroyDoomed()
{
    bool anyRetired = false;
    while (RetireDoomed())
        anyRetired = true;
    if (anyRetired)
        FreeRetired();
}

/// Destruction hooks may doom more, so the caller repeats this until it finds nothing.
bool Scene::RetireDoomed()
{
    // What is retired is no longer due, which lets the caller's repetition end.
    const auto isDue = [](const auto* doomed) {
        return doomed && !doomed->retired && HasCome(doomed->destroyTime);
    };
    bool found = false;
    for (std::size_t index = 0; index < doomedComponents.size(); ++index) {
        if (Component* component = doomedComponents[index]; isDue(component)) {
            component->Retire();
            found = true;
        }
    }
    for (std::size_t index = 0; index < doomedObjects.size(); ++index) {
        if (SceneObject* object = doomedObjects[index]; isDue(object)) {
            Retire(*object);
            found = true;
        }
    }
    return found;
}

void Scene::Retire(SceneObject& object)
{
    object.retired = true;
    for (std::size_t index = 0; index < object.components.size(); ++index)
        object.components[index]->Retire();
    // Hooks may reparent children, so a copy is walked and a child that has moved elsewhere is
    // spared.
    for (SceneObject* child : std::vector(object.children))
        if (child->parent == &object)
            Retire(*child);
}

void Scene::FreeRetired()
{
    // A hook may have added to a branch after its turn.
    for (std::size_t index = 0; index < objects.size(); ++index)
        if (objects[index]->retired)
            Retire(*objects[index]);

    for (Component* component : doomedComponents)
        if (component && component->retired)
            std::erase_if(component->object->components,
                          [&](const auto& own) { return own.get() == component; });
    // Only a parent that stays needs its list mended; it would otherwise keep a dangling pointer.
    for (const auto& object : objects)
        if (object->retired && object->parent && !object->parent->retired)
            std::erase(object->parent->children, object.get());
    std::erase_if(objects, [](const auto& object) { return object->retired; });

    // References to what was just freed are empty now. The rest still wait for their time.
    std::erase_if(doomedComponents, [](const auto& component) { return !component; });
    std::erase_if(doomedObjects, [](const auto& object) { return !object; });
}

void Scene::Unload()
{
    DestroyRoots(false);
}

/// The services go last, because the others use them while they are destroyed.
void Scene::DestroyEverything()
{
    DestroyRoots(false);
    DestroyRoots(true);
}

void Scene::DestroyRoots(bool includingSurvivors)
{
    for (std::size_t index = 0; index < objects.size(); ++index) {
        SceneObject& object = *objects[index];
        // Only roots are picked, since `Retire` takes their branches along.
        if (!object.parent && (includingSurvivors || !object.survivesLoads))
            Retire(object);
    }
    // Hooks may have doomed parts of surviving objects; what is already due goes in the same pass.
    while (RetireDoomed()) {
    }
    FreeRetired();
}

} // namespace zelmo
