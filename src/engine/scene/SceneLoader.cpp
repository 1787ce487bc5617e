/*
 * Collects requests for scenes and carries them out in `ApplyPendingChanges`, the only caller of
 * `Open`. A direct request is a single slot, while background loads form a list and pass from
 * decoding to ready to built.
 */
#include "engine/scene/SceneLoader.h"

#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"

namespace zelmo {

SceneLoader::SceneLoader(SceneList scenes, bool repeatable)
    : scenes(std::move(scenes)), repeatable(repeatable)
{
}

void SceneLoader::Load(std::string_view name)
{
    // An unknown name leaves an earlier request standing.
    if (const SceneEntry* entry = Current().Require(name))
        Current().requested = entry;
}

std::shared_ptr<SceneLoad> SceneLoader::LoadInBackground(std::string_view name, bool additive)
{
    auto load = std::make_shared<SceneLoad>();
    load->entry = Current().Require(name);
    load->additive = additive;
    // Done from the start and never listed, so `ApplyPendingChanges` cannot meet a null entry.
    if (!load->entry) {
        load->progress = 1;
        return load;
    }
    if (load->entry->preload)
        load->decoding = std::async(std::launch::async, load->entry->preload);
    Current().backgroundLoads.push_back(load);
    return load;
}

void SceneLoader::DropBackgroundLoads()
{
    // They stay listed until their decoding ends, so that nobody waits for it.
    for (const auto& load : Current().backgroundLoads) {
        load->dropped = true;
        load->progress = 1;
    }
}

bool SceneLoader::Has(std::string_view name)
{
    return std::ranges::find(Scenes(), name, &SceneEntry::name) != Scenes().end();
}

const SceneEntry* SceneLoader::Require(std::string_view name) const
{
    const auto entry = std::ranges::find(scenes, name, &SceneEntry::name);
    if (entry != scenes.end())
        return &*entry;
    Log::Error("This program has no scene named \"{}\"", name);
    return nullptr;
}

void SceneLoader::ApplyPendingChanges()
{
    // The slot is emptied first, so a request made by the new scene's hooks is kept for the next
    // call.
    if (const SceneEntry* entry = std::exchange(requested, nullptr))
        Open(*entry, false);

    // Opening a scene runs hooks that may start or drop loads, hence the copy. `dropped` is read
    // at each turn, so a load dropped by an earlier one's hook is not built.
    for (const auto& load : std::vector(backgroundLoads)) {
        if (load->dropped || !IsDecoded(*load))
            continue;
        load->progress = SceneLoad::Ready;
        // Without permission the load stays at `Ready` and is asked again at the next call.
        if (load->allowActivation) {
            Open(*load->entry, load->additive);
            load->progress = 1;
        }
    }
    // A future from `std::async` blocks in its destructor until the work ends, so a dropped load
    // is erased only once decoded.
    std::erase_if(backgroundLoads, [this](const auto& load) {
        return load->IsDone() && (!load->dropped || IsDecoded(*load));
    });
}

bool SceneLoader::IsDecoded(SceneLoad& load) const
{
    // An entry without `preload` has no future and counts as decoded.
    if (!load.decoding.valid())
        return true;
    if (repeatable)
        load.decoding.wait();
    return load.decoding.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

void SceneLoader::Open(const SceneEntry& entry, bool additive)
{
    Scene& scene = Scene::Current();
    // An additive load leaves the current objects, the name and the count alone.
    if (!additive) {
        scene.Unload();
        currentName = entry.name;
        ++replacements;
        Time::Current().MarkSceneLoad();
    }
    Scene::Build([&] { entry.build(scene); });
    OnSceneLoaded(entry.name);
}

} // namespace zelmo
