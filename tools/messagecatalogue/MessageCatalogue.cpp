/*
 * Holds the table of message types, grouped in families, together with the lookups on it. The key
 * groups are single objects that forms point to, and small helpers build the usual combinations of
 * groups, so a type's entry lists little more than its own keys. MessageCatalogue assembles the
 * families once, on its first call, and FindMessageType searches that same table. Because forms
 * keep addresses of groups, and callers get pointers into the table, neither may be copied or
 * rebuilt behind them.
 */
#include "messagecatalogue/MessageCatalogue.h"

#include <algorithm>

namespace zelmo::catalogue {

using enum ValueKind;

namespace {

// Stands as the third member of a Key, so that a row reads in words. Keys written without it are
// required.
constexpr bool Optional = true;

// Who sends a type, as the document names them.
constexpr std::string_view Maze = "Plexaro";
constexpr std::string_view Restaurant = "Tepanyo";
constexpr std::string_view Defence = "Drenchford";
// A sender is only text for the document. The message check does not look at it, so a message of a
// type marked this way is still accepted when its keys fit.
constexpr std::string_view Nobody = "nothing yet";

} // namespace

namespace groups {

// The header's extern declarations give these constants one address across the whole program.
// FormKeys relies on that when it recognises this group by its address. sessionHash is the one key
// in the table that a message may lack.
const KeyGroup EveryMessage{"every message's keys",
                            "every message",
                            {{"eventType", Text},
                             {"game", Text},
                             {"source", Text},
                             {"systemTime", Number},
                             {"attempts", Number},
                             {"sessionHash", Text, Optional},
                             {"messageNum", Number},
                             {"version", Text}}};

// The two exceptions named here are the types whose forms are written out by hand with
// EveryMessage alone; the helpers below all include this group. A change to either side has to be
// made in the other.
const KeyGroup GameTime{
    "the game time", "all but `InfoEvent_LevelInfo` and `DebugEvent`", {{"gameTime", Number}}};

// The kinds differ in strictness: levelTime and gameplayTime accept integers, fractions and null,
// while levelID and levelInstanceID accept integers only.
const KeyGroup Level{"the level keys",
                     "level messages, and Tepanyo's game events",
                     {{"levelTime", Number},
                      {"levelID", WholeNumber},
                      {"levelName", Text},
                      {"levelInstanceID", WholeNumber},
                      {"gameplayTime", Number}}};

// Joined to a form by RestaurantForm and CustomerForm only. Tepanyo's game events use LevelForm,
// so these counters would be unknown keys there.
const KeyGroup LevelCounters{"Tepanyo's level counters",
                             "Tepanyo's level and customer messages",
                             {{"correctGuessesThisLevel", WholeNumber},
                              {"incorrectGuessesThisLevel", WholeNumber},
                              {"customersLeftThisLevel", WholeNumber}}};

// The check sees only that otherCustomerSatisfaction is an object; what it contains is not
// described or tested.
const KeyGroup Customer{"the customer keys",
                        "Tepanyo's customer messages",
                        {{"customerID", WholeNumber},
                         {"customerName", Text},
                         {"customerPosition", Text},
                         {"customerIntensity", WholeNumber},
                         {"customerEmotion", Text},
                         {"customerSatisfaction", Number},
                         {"otherCustomerSatisfaction", Object}}};

} // namespace groups

namespace {

using namespace groups;

/// A message about a run or a game, outside any level.
MessageForm RunForm(std::string_view sender, std::vector<Key> own = {})
{
    return {sender, {&EveryMessage, &GameTime}, std::move(own)};
}

// Adds the level keys to what RunForm has. The sender is a parameter because all three games, and
// types that nobody sends, use this form.
MessageForm LevelForm(std::string_view sender, std::vector<Key> own = {})
{
    return {sender, {&EveryMessage, &GameTime, &Level}, std::move(own)};
}

// Takes no sender, since the counters belong to Tepanyo. With no keys of its own, such a form has
// 8 + 1 + 5 + 3 = 17 keys.
MessageForm RestaurantForm(std::vector<Key> own = {})
{
    return {Restaurant, {&EveryMessage, &GameTime, &Level, &LevelCounters}, std::move(own)};
}

// The sender comes last and has a default, so that only the type that nobody sends needs to name
// it. The seven customer keys bring a form to 24 before its own.
MessageForm CustomerForm(std::vector<Key> own = {}, std::string_view sender = Restaurant)
{
    return {sender, {&EveryMessage, &GameTime, &Level, &LevelCounters, &Customer}, std::move(own)};
}

// Keys of the same name and kind in several types.
constexpr Key ObjectID{"objectID", WholeNumber};
constexpr Key BalloonID{"balloonID", WholeNumber};
constexpr Key DropletID{"dropletID", WholeNumber};
constexpr Key Location{"location", Text};
// A number, unlike Location, which is a text; the two stand side by side in several object
// messages.
constexpr Key TrackLocation{"trackLocation", Number};
// Position and Velocity are texts, so coordinates sent as a JSON array or object would be reported
// as the wrong kind.
constexpr Key Position{"position", Text};
constexpr Key Velocity{"velocity", Text};

// Defined above the functions that use it, and copied into each form, so no form depends on
// another's keys.
const std::vector<Key> TileKeys{{"tileID", Text}, {"rotation", WholeNumber}};

// Works on a copy and leaves TileKeys as it is. Adding hint, for example, gives tileID, rotation,
// hint in that order, which is also the order in the document.
std::vector<Key> TileKeysAnd(std::vector<Key> more)
{
    std::vector<Key> keys = TileKeys;
    keys.insert(keys.end(), more.begin(), more.end());
    return keys;
}

MessageFamily RunAndSharedTypes()
{
    const std::vector<Key> device{{"hardware", Text},
                                  {"operatingSystem", Text},
                                  {"graphicsDeviceName", Text},
                                  {"processorType", Text},
                                  {"systemMemorySize", Text}};
    // Used for Drenchford and Plexaro. Tepanyo's level end shares only levelOutcome with it and
    // has no levelScore, hence the separate form below.
    const std::vector<Key> levelEndKeys{{"levelScore", WholeNumber}, {"levelOutcome", Text}};
    // Types that arrive in more than one shape have several forms here, and a message must fit one
    // of them entirely. A pause without newState fits Plexaro's form; with newState it fails that
    // one, because the key is unknown there, and fits Drenchford's. A Tepanyo startup differs from
    // the others by the level keys.
    return {
        "A run of the app, and the pauses and level ends of several games",
        "telemetry/messages/GameEvents.h",
        {
            {"GameEvent_Startup", {RunForm("Drenchford and Plexaro", device), LevelForm(Restaurant, device)}},
            {"GameEvent_Shutdown", {RunForm("every game, at quit", {{"userSessionID", Text}})}},
            {"GameEvent_Begin", {RunForm(Nobody, {{"userSessionID", Text}})}},
            {"LevelEvent_Pause", {LevelForm(Maze), LevelForm(Defence, {{"newState", Text}})}},
            {"LevelEvent_LevelEnd",
             {LevelForm("Drenchford and Plexaro", levelEndKeys),
              RestaurantForm({{"gamePoints", Number},
                              {"totalTips", Number},
                              {"correctCustomersServed", WholeNumber},
                              {"totalCustomersServed", WholeNumber},
                              {"levelOutcome", Text},
                              {"totalClicks", WholeNumber},
                              {"totalMisclicks", WholeNumber},
                              {"emotionStats", Object}})}},
        }};
}

MessageFamily MazeTypes()
{
    // Plexaro also sends types that stand in the shared family, such as LevelEvent_Pause. They are
    // not repeated here, because a lookup stops at the first type of a name and would never reach
    // a second entry. A further form belongs in the existing entry.
    return {
        "Plexaro's board, tile taps, blockers, hints and skips",
        "telemetry/messages/MazeEvents.h",
        {
            {"LevelEvent_Begin",
             {LevelForm(Maze, {{"levelRepresentation", Text},
                               {"flippedHorizontally", TruthValue},
                               {"flippedVertically", TruthValue}})}},
            {"LevelEvent_TileRotate", {LevelForm(Maze, TileKeys)}},
            {"LevelEvent_TileRotate_CannotRotate", {LevelForm(Maze, TileKeysAnd({{"hint", TruthValue}}))}},
            {"LevelEvent_TileRotate_LatentInhibitionSetRotate", {LevelForm(Maze, TileKeys)}},
            {"LevelEvent_TileRotate_LinkedTile", {LevelForm(Maze, TileKeysAnd({{"linkedTileIDs", Text}}))}},
            {"LevelEvent_TileRotate_HiddenTimerTile", {LevelForm(Maze, TileKeys)}},
            {"LevelEvent_Concentration_Clicked", {LevelForm(Maze, {{"tileID", Text}, {"image", Text}})}},
            {"LevelEvent_HiddenArea_Reveal",
             {LevelForm(Maze, {{"tileID", Text}, {"timeUntilHidden", Number}, {"hiddenTileState", Text}})}},
            {"LevelEvent_HiddenArea_Hidden", {LevelForm(Maze)}},
            {"LevelEvent_Hint",
             {LevelForm(Maze, {{"hintString", Text},
                               {"memoryHintString", Text},
                               {"hintTime", Number},
                               {"hintStartTime", Number}})}},
            {"LevelEvent_Skip", {LevelForm(Maze, {{"skipTime", Number}, {"skipStartTime", Number}})}},
            {"LevelEvent_SkipPopupShown", {LevelForm(Maze, {{"skipPopupStartTime", Number}})}},
            {"LevelEvent_SkipPopupClosed",
             {LevelForm(Maze,
                        {{"popupElapsedTime", Number}, {"skip", TruthValue}, {"neverShow", TruthValue}})}},
            {"LevelEvent_Unpause", {LevelForm(Maze)}},
        }};
}

MessageFamily RestaurantTypes()
{
    // The LevelEvent types carry the level counters and the GameEvent types do not. Swapping the
    // helper therefore changes which messages pass: with RestaurantForm, a GameEvent_Touch without
    // the three counters would be refused.
    return {
        "Tepanyo's touches, dishes, sink, tutorial and level starts",
        "telemetry/messages/RestaurantEvents.h",
        {
            {"LevelEvent_StartLevel", {RestaurantForm()}},
            {"LevelEvent_TutorialInteraction", {RestaurantForm({{"tutorialStep", Text}})}},
            {"LevelEvent_ConfusionPopup", {RestaurantForm({{"confusionType", Text}})}},
            {"LevelEvent_EmotionChosen", {RestaurantForm({{"chosenEmotion", Text}})}},
            {"LevelEvent_MakeDishBegin", {RestaurantForm({{"dishID", WholeNumber}, {"dishEmotion", Text}})}},
            {"LevelEvent_MakeDishEnd", {RestaurantForm({{"dishID", WholeNumber}})}},
            {"LevelEvent_PickedUpFullDish", {RestaurantForm({{"dishID", WholeNumber}})}},
            {"LevelEvent_PickedUpEmptyDish", {RestaurantForm({{"dishID", WholeNumber}})}},
            {"LevelEvent_DishTouched", {RestaurantForm()}},
            {"LevelEvent_SinkTouched", {RestaurantForm()}},
            {"LevelEvent_WashedDishes", {RestaurantForm({{"dishesWashed", Object}})}},
            {"GameEvent_Touch", {LevelForm(Restaurant, {{"touchPosition", Text}})}},
            {"GameEvent_DisplayedRedX", {LevelForm(Restaurant)}},
            {"GameEvent_LevelEndScreenTouched", {LevelForm(Restaurant)}},
            {"GameEvent_ClickRegions", {LevelForm(Restaurant)}},
        }};
}

MessageFamily CustomerTypes()
{
    // Each form has the full set of customer keys, so even a bare CustomerForm() demands all 24
    // but sessionHash.
    return {"A Tepanyo customer arriving, being touched, served or scored, or failing",
            "telemetry/messages/CustomerEvents.h",
            {
                {"CustomerEvent_CustomerArrives", {CustomerForm()}},
                {"CustomerEvent_CustomerEmotionDisplayed", {CustomerForm()}},
                {"CustomerEvent_CustomerTouched", {CustomerForm()}},
                {"CustomerEvent_CustomerDishSelected", {CustomerForm({{"dishEmotion", Text}})}},
                {"CustomerEvent_CustomerServed", {CustomerForm({{"dishID", WholeNumber}})}},
                {"CustomerEvent_CustomerScored", {CustomerForm()}},
                {"CustomerEvent_CustomerFailed", {CustomerForm()}},
                {"CustomerEvent_CustomerDishPickedUp", {CustomerForm({{"dishID", WholeNumber}}, Nobody)}},
            }};
}

MessageFamily DefenceTypes()
{
    // InfoEvent_LevelInfo lists levelID and levelName as its own keys. Taking the Level group
    // instead would also demand levelTime, levelInstanceID and gameplayTime, and LevelForm would
    // add gameTime.
    return {"A Drenchford level opening, starting and closing, its score, and the places of its objects",
            "telemetry/messages/DefenceEvents.h",
            {
                {"InfoEvent_LevelInfo",
                 {{Defence,
                   {&EveryMessage},
                   {{"levelID", WholeNumber}, {"levelName", Text}, {"objectiveTypeInfo", List}}}}},
                {"LevelEvent_Open", {LevelForm(Defence)}},
                {"LevelEvent_LevelStart", {LevelForm(Defence)}},
                {"LevelEvent_Score",
                 {LevelForm(Defence, {{"scoreDelta", WholeNumber}, {"scoreOverall", WholeNumber}})}},
                {"LevelEvent_Close", {LevelForm(Defence)}},
                {"LevelEvent_ObjectLocations", {LevelForm(Defence, {{"objectLocationBatch", List}})}},
            }};
}

MessageFamily ObjectTypes()
{
    // The key delta is spelled out in each type because its kind differs: a delta of 2.5 fits
    // ObjectEvent_HP, where it is a number, but not ObjectEvent_Volume, where it must be whole.
    return {
        "A Drenchford creep, plant or building being created, hit or destroyed",
        "telemetry/messages/ObjectEvents.h",
        {
            {"ObjectEvent_Created",
             {LevelForm(Defence,
                        {ObjectID, Location, TrackLocation, {"hitPoints", Number}, {"typeInfo", List}})}},
            {"ObjectEvent_HP", {LevelForm(Defence, {ObjectID, {"delta", Number}, {"hitPoints", Number}})}},
            {"ObjectEvent_Destroyed", {LevelForm(Defence, {ObjectID, Location, TrackLocation})}},
            {"ObjectEvent_BalloonImpact", {LevelForm(Defence, {ObjectID, BalloonID})}},
            {"ObjectEvent_Location", {LevelForm(Nobody, {ObjectID, Location, TrackLocation})}},
            {"ObjectEvent_Volume",
             {LevelForm(Nobody, {ObjectID, {"delta", WholeNumber}, {"volume", WholeNumber}})}},
            {"BuildingEvent_LeakyBucket_Leak", {LevelForm(Nobody, {ObjectID, {"volume", WholeNumber}})}},
        }};
}

MessageFamily BalloonTypes()
{
    // The volumes are numbers, so fractions and null pass, while droplets must be an integer. The
    // elements of stages are not checked, only that it is a list.
    return {
        "A Drenchford balloon being made, pumped, flicked or burst",
        "telemetry/messages/BalloonEvents.h",
        {
            {"BalloonEvent_Created",
             {LevelForm(Defence,
                        {BalloonID, {"balloonType", Text}, {"defaultVolume", Number}, {"stages", List}})}},
            {"BalloonEvent_Pump",
             {LevelForm(Defence, {BalloonID, {"volumeCurrent", Number}, {"volumeDelta", Number}})}},
            {"BalloonEvent_Flick", {LevelForm(Defence, {BalloonID, Position, Velocity})}},
            {"BalloonEvent_Burst", {LevelForm(Defence, {BalloonID, {"volumeBurst", Number}})}},
            {"BalloonEvent_Explode",
             {LevelForm(Defence, {BalloonID, Position, Velocity, {"droplets", WholeNumber}})}},
            {"BalloonEvent_VolumeUpdated",
             {LevelForm(Nobody, {BalloonID, {"volumeCurrent", Number}, {"volumePrevious", Number}})}},
        }};
}

MessageFamily WaterTypes()
{
    // Only WaterEvent_Absorbed has an objectID. The same key in an evaporation is reported as one
    // that the type does not have.
    return {"Where the droplets of a Drenchford balloon end",
            "telemetry/messages/WaterEvents.h",
            {
                {"WaterEvent_Absorbed", {LevelForm(Defence, {DropletID, BalloonID, ObjectID, Position})}},
                {"WaterEvent_Evaporated", {LevelForm(Defence, {DropletID, BalloonID, Position})}},
                {"WaterEvent_Created", {LevelForm(Nobody, {DropletID, BalloonID, Position, Velocity})}},
            }};
}

MessageFamily DeveloperTypes()
{
    // The form is written out because each helper would add gameTime, which this message must not
    // carry.
    return {"The developer tools' load on the logger",
            "debug/trials/DebugLogGenerator.h",
            {{"DebugEvent", {{"the developer tools", {&EveryMessage}, {{"paddingFloat", Number}}}}}}};
}

} // namespace

std::vector<Key> MessageForm::AllKeys() const
{
    // Nothing removes duplicates, so a form's own keys should not repeat one from its groups. A
    // tile rotation yields 8 + 1 + 5 + 2 = 16 keys.
    std::vector<Key> keys;
    for (const KeyGroup* group : groups)
        keys.insert(keys.end(), group->keys.begin(), group->keys.end());
    keys.insert(keys.end(), own.begin(), own.end());
    return keys;
}

const std::vector<MessageFamily>& MessageCatalogue()
{
    // Built on the first call and kept until the program ends, so pointers to types and forms stay
    // valid. Building copies TileKeys, a global of this file, so the first call must not come from
    // another file's static initialisers.
    static const std::vector<MessageFamily> families{
        RunAndSharedTypes(), MazeTypes(),    RestaurantTypes(), CustomerTypes(),  DefenceTypes(),
        ObjectTypes(),       BalloonTypes(), WaterTypes(),      DeveloperTypes(),
    };
    return families;
}

const MessageType* FindMessageType(std::string_view name)
{
    for (const MessageFamily& family : MessageCatalogue()) {
        // Names are compared exactly, including case. Reaching the end of one family only moves
        // the search on to the next.
        const auto type = std::ranges::find(family.types, name, &MessageType::name);
        if (type != family.types.end())
            return &*type;
    }
    return nullptr;
}

// The same words serve the document's tables and the message check's faults, so changing one
// changes both.
std::string_view KindName(ValueKind kind)
{
    // Without a default case, compilers can warn when a new kind has no word here.
    switch (kind) {
    case Text:
        return "text";
    case WholeNumber:
        return "whole number";
    case Number:
        return "number";
    case TruthValue:
        return "truth value";
    case List:
        return "list";
    case Object:
        return "object";
    }
    // Reached only by a value outside the enumeration.
    return "?";
}

} // namespace zelmo::catalogue
