#pragma once

/// The keys of every message type that the app sends: the one table that the server checks each message
/// against, that the app's message tests are held to, and that docs/messages.md is written from. It depends
/// on neither the app nor the server.

#include <string_view>
#include <vector>

namespace zelmo::catalogue {

/// What a key's value is in the message's JSON object.
enum class ValueKind {
    Text,
    WholeNumber,
    Number, ///< a number that is not finite arrives as null
    TruthValue,
    List,
    Object,
};

struct Key {
    std::string_view name;
    ValueKind kind;
    bool optional = false; ///< a message of the type may leave it out
};

/// Keys that many types carry, under one name.
struct KeyGroup {
    std::string_view name;
    std::string_view carriedBy; ///< which messages carry them, in words
    std::vector<Key> keys;
};

/// The keys with which a type arrives from one sender. Most types have one form; a few arrive with other
/// keys from another game.
struct MessageForm {
    std::string_view sender;
    std::vector<const KeyGroup*> groups;
    std::vector<Key> own; ///< the keys that the groups leave out

    /// The groups' keys, then its own.
    std::vector<Key> AllKeys() const;
};

/// Types are told apart by their "eventType".
struct MessageType {
    std::string_view name;
    std::vector<MessageForm> forms;
};

/// The types whose classes share a header.
struct MessageFamily {
    std::string_view about;
    std::string_view header; ///< where the classes are, below src/
    std::vector<MessageType> types;
};

namespace groups {

extern const KeyGroup EveryMessage;
extern const KeyGroup GameTime;
extern const KeyGroup Level;
extern const KeyGroup LevelCounters;
extern const KeyGroup Customer;

} // namespace groups

/// In the order of the document.
const std::vector<MessageFamily>& MessageCatalogue();
/// Null when no type has this name.
const MessageType* FindMessageType(std::string_view name);

std::string_view KindName(ValueKind kind);

} // namespace zelmo::catalogue
