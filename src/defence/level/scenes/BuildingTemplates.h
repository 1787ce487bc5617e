#pragma once

#include "engine/scene/Template.h"

namespace zelmo::drenchford {

/// The buildings. `PlaceOnTrack` stands them in a level.
Template Gates();
Template WateringCan();
Template Tower();
Template Barracks();
Template Campfire();
Template LeakyBucket();
Template ScoreBucket();

/// A target of the fill lesson. It is no track object.
Template FillTarget(int balloonStage);

} // namespace zelmo::drenchford
