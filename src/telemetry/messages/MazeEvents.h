/*
 * Builds the messages of a tile puzzle's levels. A constructor passes a type name and the level's
 * values to its base class, then adds its own keys with Set, so the base's part is in place first.
 * Values go in as they are given, with no check of their range. The messages about a turned tile
 * share a base class that sets the tile's keys, and some other messages build on the pause and
 * level end messages in the same way.
 */
#pragma once

/// Plexaro's messages.

#include "telemetry/messages/GameEvents.h"

namespace zelmo {

// The type name sent is "LevelEvent_Begin", which differs from the name of the struct, so a search
// for one does not find the other.
struct LevelEvent_LevelBegin final : LevelEvent {
    LevelEvent_LevelBegin(const LevelValues& level, std::string_view levelRepresentation,
                          bool flippedHorizontally, bool flippedVertically)
        : LevelEvent("LevelEvent_Begin", level)
    {
        Set("levelRepresentation", levelRepresentation);
        Set("flippedHorizontally", flippedHorizontally);
        Set("flippedVertically", flippedVertically);
    }
};

/// A tap on an ordinary tile. A tap on another kind sends one of the four subclasses in its place.
class LevelEvent_TileRotate : public LevelEvent {
public:
    // Hands its own type name to the protected constructor, so the tile's keys are set in one
    // place for this class and its subclasses.
    LevelEvent_TileRotate(const LevelValues& level, std::string_view tileID, int rotation)
        : LevelEvent_TileRotate("LevelEvent_TileRotate", level, tileID, rotation)
    {
    }

protected:
    // Lets a subclass send its own type name. It is protected so that other code cannot pair an
    // ordinary tap with an arbitrary name.
    LevelEvent_TileRotate(const char* type, const LevelValues& level, std::string_view tileID, int rotation)
        : LevelEvent(type, level)
    {
        Set("tileID", tileID);
        Set("rotation", rotation);
    }
};

// The tile's keys are already set when this body runs, and the hint flag is added to them.
struct LevelEvent_TileRotate_CannotRotate final : LevelEvent_TileRotate {
    LevelEvent_TileRotate_CannotRotate(const LevelValues& level, std::string_view tileID, int rotation,
                                       bool hint)
        : LevelEvent_TileRotate("LevelEvent_TileRotate_CannotRotate", level, tileID, rotation)
    {
        Set("hint", hint);
    }
};

// Has the same keys as an ordinary tap, so only the type name tells the two apart.
struct LevelEvent_TileRotate_LatentInhibitionSetRotate final : LevelEvent_TileRotate {
    LevelEvent_TileRotate_LatentInhibitionSetRotate(const LevelValues& level, std::string_view tileID,
                                                    int rotation)
        : LevelEvent_TileRotate("LevelEvent_TileRotate_LatentInhibitionSetRotate", level, tileID, rotation)
    {
    }
};

struct LevelEvent_TileRotate_LinkedTile final : LevelEvent_TileRotate {
    LevelEvent_TileRotate_LinkedTile(const LevelValues& level, std::string_view tileID, int rotation,
                                     std::string_view linkedTileIDs)
        : LevelEvent_TileRotate("LevelEvent_TileRotate_LinkedTile", level, tileID, rotation)
    {
        // The linked tiles go in as one text and not as a LogList, so the caller joins their ids
        // beforehand.
        Set("linkedTileIDs", linkedTileIDs);
    }
};

// Adds no key for the timer: the type name is all that marks the tile as this kind.
struct LevelEvent_TileRotate_HiddenTimerTile final : LevelEvent_TileRotate {
    LevelEvent_TileRotate_HiddenTimerTile(const LevelValues& level, std::string_view tileID, int rotation)
        : LevelEvent_TileRotate("LevelEvent_TileRotate_HiddenTimerTile", level, tileID, rotation)
    {
    }
};

/// A tap on a memory card; the image is its symbol's index in decimal.
struct LevelEvent_Concentration_Clicked final : LevelEvent {
    // The image is taken as text, so a caller that has the index as a number must turn it into
    // digits first.
    LevelEvent_Concentration_Clicked(const LevelValues& level, std::string_view tileID,
                                     std::string_view image)
        : LevelEvent("LevelEvent_Concentration_Clicked", level)
    {
        Set("tileID", tileID);
        Set("image", image);
    }
};

// The time is a number and the tile state a text that the caller has already put together.
struct LevelEvent_HiddenArea_Reveal final : LevelEvent {
    LevelEvent_HiddenArea_Reveal(const LevelValues& level, std::string_view tileID, float timeUntilHidden,
                                 std::string_view hiddenTileState)
        : LevelEvent("LevelEvent_HiddenArea_Reveal", level)
    {
        Set("tileID", tileID);
        Set("timeUntilHidden", timeUntilHidden);
        Set("hiddenTileState", hiddenTileState);
    }
};

struct LevelEvent_HiddenArea_Hidden final : LevelEvent {
    // Explicit, so that level values alone never turn into this message by an implicit conversion.
    explicit LevelEvent_HiddenArea_Hidden(const LevelValues& level)
        : LevelEvent("LevelEvent_HiddenArea_Hidden", level)
    {
    }
};

struct LevelEvent_Hint final : LevelEvent {
    // The two texts have the same type, and so have the two times. A swapped pair would compile
    // and end up under the wrong keys.
    LevelEvent_Hint(const LevelValues& level, std::string_view hintString, std::string_view memoryHintString,
                    float hintTime, float hintStartTime)
        : LevelEvent("LevelEvent_Hint", level)
    {
        Set("hintString", hintString);
        Set("memoryHintString", memoryHintString);
        Set("hintTime", hintTime);
        Set("hintStartTime", hintStartTime);
    }
};

struct LevelEvent_Skip final : LevelEvent {
    // Both times are floats: the skip time comes first, then the start time.
    LevelEvent_Skip(const LevelValues& level, float skipTime, float skipStartTime)
        : LevelEvent("LevelEvent_Skip", level)
    {
        Set("skipTime", skipTime);
        Set("skipStartTime", skipStartTime);
    }
};

struct LevelEvent_SkipPopupShown final : LevelEvent {
    LevelEvent_SkipPopupShown(const LevelValues& level, float skipPopupStartTime)
        : LevelEvent("LevelEvent_SkipPopupShown", level)
    {
        Set("skipPopupStartTime", skipPopupStartTime);
    }
};

struct LevelEvent_SkipPopupClosed final : LevelEvent {
    // The two flags are both bool, so their order matters at the call: skip first, then neverShow.
    LevelEvent_SkipPopupClosed(const LevelValues& level, float popupElapsedTime, bool skip, bool neverShow)
        : LevelEvent("LevelEvent_SkipPopupClosed", level)
    {
        Set("popupElapsedTime", popupElapsedTime);
        Set("skip", skip);
        Set("neverShow", neverShow);
    }
};

// Derives from the pause message and replaces only the type name. Code that handles a
// LevelEvent_Pause by its C++ type therefore accepts this one too, and a change to that base
// reaches both.
struct LevelEvent_Unpause final : LevelEvent_Pause {
    explicit LevelEvent_Unpause(const LevelValues& level) : LevelEvent_Pause("LevelEvent_Unpause", level) {}
};

/// The outcome is "won" or "skipped".
struct LevelEvent_LevelEnd_PX final : LevelEvent_LevelEnd {
    // Passes no type name, so the "_PX" of the struct's name is not handed on, and the base class
    // settles what the message is called.
    LevelEvent_LevelEnd_PX(const LevelValues& level, int levelScore, std::string_view levelOutcome)
        : LevelEvent_LevelEnd(level, levelScore, levelOutcome)
    {
    }
};

} // namespace zelmo
