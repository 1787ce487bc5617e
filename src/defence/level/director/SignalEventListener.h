#pragma once

#include "engine/scene/Component.h"

namespace zelmo {

/// Something that a timeline sets off and waits for.
class SignalEventListener : public Component {
public:
    Event<> NotifyComplete;

    virtual void Activate(float seconds) = 0;
};

/// Shows the level's subobjective in its children "Title", "Description", "Hat" and, optionally, "Board".
class SignalEventListener_SubobjectiveText final : public SignalEventListener {
public:
    void Activate(float seconds) override;

private:
    void OnStart() override;
    void Show(std::string title, std::string description);
    void SetText(std::string_view childName, std::string text);
    Routine HideAfter(float seconds);
};

} // namespace zelmo
