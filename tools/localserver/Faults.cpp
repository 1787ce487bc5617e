/*
 * Builds faults and decides which one a request meets. Draw returns a copy, so clearing the plan
 * does not touch a fault already drawn.
 */
#include "localserver/Faults.h"

namespace zelmo::localserver {

Fault Fault::Answer(int status, std::string body)
{
    return {Kind::Answer, {status, std::move(body)}};
}

Fault Fault::Hang()
{
    return {Kind::Hang};
}

Fault Fault::DropBefore()
{
    return {Kind::DropBefore};
}

Fault Fault::DropAfter()
{
    return {Kind::DropAfter};
}

void FaultPlan::Add(std::string pathPart, Fault fault, int times)
{
    rules.push_back({std::move(pathPart), {std::move(fault)}, times, 1, {}});
}

void FaultPlan::AddRandom(std::string pathPart, std::vector<Fault> faults, double chance, unsigned seed)
{
    rules.push_back({std::move(pathPart), std::move(faults), Always, chance, std::minstd_rand(seed)});
}

std::optional<Fault> FaultPlan::Draw(const std::string& path)
{
    for (Rule& rule : rules) {
        if (rule.timesLeft == 0 || path.find(rule.pathPart) == std::string::npos)
            continue;
        // Each rule draws from its own generator, so other rules do not disturb its sequence. A
        // miss passes the request on to later rules and uses up none of the rule's times.
        if (!std::bernoulli_distribution(rule.chance)(rule.random))
            continue;

        if (rule.timesLeft != Always)
            --rule.timesLeft;
        return rule.faults.at(rule.random() % rule.faults.size());
    }
    return std::nullopt;
}

} // namespace zelmo::localserver
