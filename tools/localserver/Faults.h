#pragma once

#include "localserver/Exchange.h"

#include <optional>
#include <random>
#include <vector>

namespace zelmo::localserver {

/// Something that goes wrong with a request.
struct Fault {
    enum class Kind { Answer, Hang, DropBefore, DropAfter };

    /// Answers in the server's place; nothing is stored.
    static Fault Answer(int status, std::string body = {});
    /// Holds the request until the client gives up, or serves it after `LocalServer::ReleaseHeld`.
    static Fault Hang();
    /// Closes the connection without having stored anything.
    static Fault DropBefore();
    /// Stores what came, then closes the connection without a reply.
    static Fault DropAfter();

    Kind kind = Kind::Answer;
    Reply reply = {};
};

/// Which requests meet which fault. The oldest rule that strikes decides.
class FaultPlan {
public:
    static constexpr int Always = -1;

    void Add(std::string pathPart, Fault fault, int times);
    void AddRandom(std::string pathPart, std::vector<Fault> faults, double chance, unsigned seed);
    void Clear() { rules.clear(); }

    std::optional<Fault> Draw(const std::string& path);

private:
    struct Rule {
        std::string pathPart;
        std::vector<Fault> faults;
        int timesLeft;
        double chance;
        std::minstd_rand random;
    };

    std::vector<Rule> rules;
};

} // namespace zelmo::localserver
