#include "restaurant/scenes/RestaurantScenes.h"

#include "engine/draw/Sheet.h"
#include "restaurant/floor/Customer.h"

namespace zelmo {

namespace {

/// Reads every customer's sheet ahead of play, so that no arrival holds up a frame.
void LoadCustomerSheets()
{
    for (int look = 0; look < Customer::LookCount; ++look)
        Sheet::Load("restaurant/" + std::string(Customer::LookName(Customer::Category(look))));
}

void LoadAndBuildGame(Scene& scene)
{
    LoadCustomerSheets();
    tepanyo::BuildGame(scene);
}

} // namespace

SceneList RestaurantScenes()
{
    return {{"Tutorial", tepanyo::BuildTutorial, LoadCustomerSheets},
            {"Game", LoadAndBuildGame, LoadCustomerSheets}};
}

} // namespace zelmo
