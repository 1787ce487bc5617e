#pragma once

#include <cstdint>
#include <span>

namespace zelmo::localserver {

/// The one job that the server knows. Its code and link are published, so neither is a secret.
struct SampleJob {
    static constexpr int Id = 1;
    static constexpr const char* Title = "Sample job: Trainee Analyst";
    static constexpr const char* Code = "SAMPLE";
    static constexpr const char* AccessKey = "sample";
    static constexpr const char* CampaignLink =
        "zelmo://campaign?link_type=campaign&access_key=sample&job_id=1";
};

enum class Emblem { Target, Bolt, Heart, Steps, Drop, Star, Crown, Gem };

/// A talent that everybody gets who has played a game. Its id is also its key in the app's talent texts.
struct SampleTalent {
    int id;
    bool super;
    const char* title;
    const char* description;
    double stars;
    Emblem emblem;
    std::uint32_t colour; ///< 0xRRGGBB
};

std::span<const SampleTalent> SampleTalents();

} // namespace zelmo::localserver
