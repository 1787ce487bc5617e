/*
 * Turns the pairs found in one step into enter, stay and exit hooks by comparing them with the
 * pairs of the step before. Pairs are added while the step runs, each filed with the collider of
 * the lower serial, and `Report` then sorts, compares and swaps the lists of each keeper. The
 * touches of the contacts lie in one shared list that lasts until the report ends.
 */
#include "engine/physics/backend/Meetings.h"

#include <array>

namespace zelmo::physics {
namespace {

constexpr std::array TriggerHooks{&Component::OnTriggerEnter, &Component::OnTriggerStay,
                                  &Component::OnTriggerExit};
constexpr std::array ContactHooks{&Component::OnCollisionEnter, &Component::OnCollisionStay,
                                  &Component::OnCollisionExit};

template <class Hook, class Argument>
void Tell(const Presence& collider, Hook hook, Argument& argument)
{
    collider.object.Send(hook, argument);
    // Without a body the owner is the collider's own object, which must not hear the same hook
    // twice.
    if (collider.owner != &collider.object)
        collider.owner->Send(hook, argument);
}

void TellOfContact(const Presence& own, const Presence& other, void (Component::*hook)(const Contact&),
                   const Touch& touch)
{
    const Contact contact{own.collider, other.collider, touch.point, touch.normal, touch.relativeVelocity};
    Tell(own, hook, contact);
}

} // namespace

void Meetings::AddOverlap(Presence& first, Presence& second)
{
    if (second.serial < first.serial)
        return AddOverlap(second, first);
    // With the other's serial 7, an overlap gets order 14 and a contact 15, so a pair that changes
    // from one to the other gets an exit and an enter instead of a stay.
    first.meetings.push_back({&second, second.serial * 2, Meeting::Overlap});
}

void Meetings::AddContact(Presence& first, Presence& second, const Touch& touch)
{
    if (second.serial < first.serial)
        return AddContact(second, first, touch.Mirrored());
    first.meetings.push_back({&second, second.serial * 2 + 1, static_cast<int>(contacts.size())});
    contacts.push_back(touch);
}

void Meetings::Report(const std::vector<std::unique_ptr<Presence>>& colliders)
{
    // By index, because a hook may lengthen `colliders` and so invalidate iterators; the
    // `Presence` itself stays where it is.
    for (std::size_t index = 0; index < colliders.size(); ++index) {
        Presence& keeper = *colliders[index];
        std::ranges::sort(keeper.meetings, {}, &Meeting::order);
        ReportChanges(keeper);
        std::swap(keeper.meetings, keeper.lastMeetings);
        keeper.meetings.clear();
    }
    contacts.clear();
}

/// Walks the two sorted lists side by side.
void Meetings::ReportChanges(Presence& keeper)
{
    auto last = keeper.lastMeetings.begin();
    const auto lastEnd = keeper.lastMeetings.end();
    // Last orders 4 and 8 against 8 and 10 now give exit for 4, stay for 8 and enter for 10.
    for (const Meeting& meeting : keeper.meetings) {
        while (last != lastEnd && last->order < meeting.order)
            Report(keeper, *last++, Stage::Exit);
        const bool goesOn = last != lastEnd && last->order == meeting.order;
        if (goesOn)
            ++last;
        Report(keeper, meeting, goesOn ? Stage::Stay : Stage::Enter);
    }
    while (last != lastEnd)
        Report(keeper, *last++, Stage::Exit);
}

/// What an earlier hook switched off or destroyed meets nothing more, so one shot does not hit twice.
void Meetings::Report(Presence& keeper, const Meeting& meeting, Stage stage)
{
    const Presence& other = *meeting.other;
    if (keeper.gone || other.gone)
        return;
    if (stage == Stage::Stay && !keeper.hearsStay && !other.hearsStay)
        return;
    if (stage == Stage::Enter && (keeper.collider.IsDoomed() || other.collider.IsDoomed()))
        return;

    const auto hookIndex = static_cast<std::size_t>(stage);
    if (meeting.contact == Meeting::Overlap) {
        Tell(keeper, TriggerHooks[hookIndex], other.collider);
        Tell(other, TriggerHooks[hookIndex], keeper.collider);
        return;
    }
    // An exit comes from the last step's list, and its index points into touches since cleared.
    const Touch touch = stage == Stage::Exit ? Touch() : contacts[meeting.contact];
    TellOfContact(keeper, other, ContactHooks[hookIndex], touch);
    TellOfContact(other, keeper, ContactHooks[hookIndex], touch.Mirrored());
}

} // namespace zelmo::physics
