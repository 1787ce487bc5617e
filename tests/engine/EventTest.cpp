#include "engine/scene/Event.h"

#include <gmock/gmock.h>

namespace zelmo {
namespace {

using testing::ElementsAre;

struct Listener : Tracked {
    std::vector<int> heard;

    void Hear(int value) { heard.push_back(value); }
    void HearAnything() { heard.push_back(0); }
};

TEST(Event, AMethodIsSubscribedOnceAndEndsWithItsOwner)
{
    Event<int> event;
    auto listener = std::make_unique<Listener>();
    event.Add(*listener, &Listener::Hear);
    event.Add(*listener, &Listener::HearAnything);
    event.Add(*listener, &Listener::Hear);
    event(1);
    event.Remove(*listener, &Listener::Hear);
    event(2);
    EXPECT_THAT(listener->heard, ElementsAre(1, 0, 0));

    listener.reset();
    EXPECT_FALSE(event.HasHandlers());
}

TEST(Event, HandlersMayRaiseItAndChangeItsSubscriptions)
{
    Event<int> event;
    Listener meddler;
    Listener leaving;
    Listener joining;
    event.Add(meddler, [&](int value) {
        meddler.Hear(value);
        event.Remove(leaving);
        event.Add(joining, &Listener::Hear);
        if (value == 1)
            event(2);
    });
    event.Add(leaving, &Listener::Hear);

    event(1);

    EXPECT_THAT(meddler.heard, ElementsAre(1, 2));
    EXPECT_THAT(leaving.heard, ElementsAre());
    EXPECT_THAT(joining.heard, ElementsAre(2));
}

TEST(ConsumableEvent, StopsAtTheHandlerThatConsumesIt)
{
    ConsumableEvent<int> event;
    Listener listener;
    for (const int wanted : {1, 2, 3})
        event.Add(listener, [&listener, wanted](int value) {
            listener.Hear(wanted);
            return value == wanted;
        });

    EXPECT_TRUE(event(2));
    EXPECT_THAT(listener.heard, ElementsAre(1, 2));
    EXPECT_FALSE(event(9));
}

} // namespace
} // namespace zelmo
