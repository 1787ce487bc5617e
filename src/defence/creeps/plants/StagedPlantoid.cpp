/*
 * Gives the staged plants their shared handling of water settings, the water bar and obstacle
 * data. The bar is looked up by name at each use, so a plant without one still works.
 */
#include "defence/creeps/plants/StagedPlantoid.h"

#include "core/widgets/ProgressBar.h"
#include "defence/creeps/track/TrackObstacleData.h"
#include "defence/launcher/balloon/BalloonCollisionData.h"

namespace zelmo {

void StagedPlantoid::ApplyWaterSettings(const WaterSettings& settings)
{
    auto& attributes = Attr_character();
    // The limit is set before the water, since handlers of the change compare the two.
    attributes.waterMax = settings.waterMax;
    attributes.waterRegenAmount = settings.waterRegenAmount;
    attributes.waterRegenTimer = settings.waterRegenTimer;
    // Last, because the change of water may grow the plant again.
    attributes.SetWater(settings.waterInitial);
}

void StagedPlantoid::ResetWaterBar(int maximum, int value)
{
    if (ProgressBar* bar = WaterBar())
        bar->Initialize(static_cast<float>(maximum), static_cast<float>(value));
}

void StagedPlantoid::ShowWater()
{
    if (ProgressBar* bar = WaterBar())
        bar->SetCurrentValue(static_cast<float>(Attr_character().Water()));
}

void StagedPlantoid::ExchangeObstacleData(const Template& source)
{
    // Both old components go before the new ones are copied, as Remove() takes whichever one Get()
    // finds.
    Remove<BalloonCollisionData>();
    Remove<TrackObstacleData>();
    copyComponent<BalloonCollisionData>(source);
    copyComponent<TrackObstacleData>(source);
}

ProgressBar* StagedPlantoid::WaterBar() const
{
    return Object().Find<ProgressBar>("ProgressBar");
}

} // namespace zelmo
