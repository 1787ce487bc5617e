#pragma once

#include <cstdint>
#include <map>

namespace zelmo {

/// A place on the list of all switched-on `T`s. The list keeps the order in which its members were built,
/// however often they leave and join. A copy is a new member that has not joined.
template <class T>
class Roster {
public:
    Roster() = default;
    Roster(const Roster&) {}
    Roster& operator=(const Roster&) { return *this; }
    ~Roster() { Leave(); }

    void Join(T& member) { members[number] = &member; }
    void Leave() { members.erase(number); }

    static const std::map<uint64_t, T*>& Members() { return members; }

private:
    static inline std::map<uint64_t, T*> members;
    static inline uint64_t nextNumber = 0;

    uint64_t number = nextNumber++;
};

} // namespace zelmo
