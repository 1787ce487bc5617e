#pragma once

#include "shell/common/ShellPart.h"

namespace zelmo {

struct ShellGame;

/// The road from a play button into a game. No game starts before the server has created its session.
class GameStarter final : public Component, ShellPart {
public:
    bool showTips = false; ///< goes through "GameTips" on the way
    /// With the logger's text.
    Event<const std::string&> OnFailed;

    /// Ignored while a session is being created.
    void Play(const ShellGame& game);
    /// The session that is being created will start no game.
    void CleanupSessionListeners();

private:
    void sessionCreated();
    void sessionCreationError();
};

} // namespace zelmo
