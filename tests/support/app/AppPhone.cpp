#include "support/app/AppPhone.h"

#include "app/DirectStart.h"
#include "core/state/StateMachineObject.h"
#include "core/text/Localizer.h"
#include "server/UserAuthenticator.h"
#include "telemetry/Logger.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <regex>

namespace zelmo {

AppPhone::AppPhone(const AppOptions& app) : Phone(SwitchedOff{}), server(app.server)
{
    SwitchOn(ScenesOf(app.product), app, GameOfScene(app.scene));
}

AppPhone::AppPhone(Builder builder, int game, AppOptions app) : Phone(SwitchedOff{}), server(app.server)
{
    app.scene = "Test";
    SceneList scenes = ScenesOf(app.product);
    scenes.push_back({app.scene, std::move(builder)});
    SwitchOn(std::move(scenes), app, game);
}

AppPhone::~AppPhone()
{
    const std::vector<std::string> untranslated = UntranslatedKeys();
    Localizer::RecordMissingKeys(false);
    Quit();
    for (const std::string& complaint : server.Complaints())
        ADD_FAILURE() << "The server complains: " << complaint;
    for (const std::string& key : untranslated)
        ADD_FAILURE() << "No string table holds \"" << key << "\"";
}

void AppPhone::SwitchOn(SceneList scenes, const AppOptions& app, int game)
{
    // The debug tools speak English only.
    Localizer::RecordMissingKeys(app.product != Product::Developer);
    // Tepanyo is told by having ten scenes at most, so its direct start takes the first scene's place.
    if (!app.scene.empty() && app.product == Product::Tepanyo && app.scene != scenes.front().name)
        scenes.erase(scenes.begin());
    Settings::Use(Settings::Parse(server.AppSettings().dump(), "the local server").value());
    options.scenes =
        app.scene.empty() ? std::move(scenes) : WithDirectStart(std::move(scenes), app.scene, game);
    options.orientation = Orientation::Portrait;
    options.display = app.display;
    options.seed = app.seed;
    options.language = app.language;
    options.link = app.link;
    Restart();
    if (!app.scene.empty() && !UntilScene(app.scene))
        throw std::runtime_error(fmt::format("The scene \"{}\" did not open", app.scene));
}

namespace {

bool HasLetters(std::string_view piece)
{
    const auto isLetter = [](unsigned char c) { return std::isalpha(c) || c >= 0x80; };
    return piece != "\\n" && std::ranges::any_of(piece, isLetter);
}

/// Whether a text from a table, whose "{0}", "{1}" and so on may have been filled in, reads so.
bool Matches(std::string_view piece, const std::string& text)
{
    if (text.find('{') == std::string::npos)
        return piece == text;
    static const std::regex special(R"([.^$|()\[\]{}*+?\\])");
    static const std::regex placeholder(R"(\\\{\d\\\})");
    const std::string escaped = std::regex_replace(text, special, R"(\$&)");
    const std::regex pattern(std::regex_replace(escaped, placeholder, "[^]*"));
    return std::regex_match(piece.begin(), piece.end(), pattern);
}

/// A text that has been translated already, and is looked up a second time.
bool IsTranslation(std::string_view piece)
{
    // Shaped Arabic is in presentation forms, from U+FB50 to U+FEFF, which no key holds.
    static const std::regex shaped("\xEF[\xAD-\xBB]");
    const auto isEntry = [&](const auto& entry) { return Matches(piece, entry.second); };
    return std::ranges::any_of(Localizer::Content(), isEntry) ||
           std::regex_search(piece.begin(), piece.end(), shaped);
}

} // namespace

/// What was looked up and not found, less what is no key: names, numbers and translated texts.
std::vector<std::string> AppPhone::UntranslatedKeys() const
{
    static const std::set<std::string_view> names{"Zelmo", "Plexaro", "Tepanyo", "Drenchford"};
    std::vector<std::string> keys;
    for (const std::string& piece : Localizer::MissingKeys())
        if (HasLetters(piece) && !names.contains(piece) && !IsTranslation(piece))
            keys.push_back(piece);
    return keys;
}

std::vector<nlohmann::json> AppPhone::Messages(const std::string& eventType)
{
    auto& logger = Service<Logger>();
    logger.RetryFailedBatches();
    if (!Until([&] { return logger.QueuedBatchPosts().empty(); }, 60s))
        ADD_FAILURE() << logger.queuedBatchPostsCount() << " batches were not delivered";
    return server.Messages(eventType);
}

void AppPhone::SignIn(const localserver::User& user)
{
    auto& account = Service<UserAuthenticator>();
    const auto request = account.Start(account.authenticate(false, user.email, user.password, ""));
    if (!Until([&] { return !request.IsRunning(); }) || account.UID != user.id)
        throw std::runtime_error("The sign-in failed: " + account.ErrorString);
}

std::string AppPhone::State(std::string_view path) const
{
    return std::string(Get<StateMachineObject>(path).GetCurrentStateName());
}

} // namespace zelmo
