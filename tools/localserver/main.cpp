/*
 * Runs the local server as a command-line program until it receives SIGINT, SIGTERM or SIGHUP.
 * Options are parsed first, then the file mask is narrowed, and only then is the server built. The
 * main thread does no serving after that: it sleeps in sigwait, and leaving ServeUntilStopped
 * destroys the server.
 */
#include "localserver/LocalServer.h"

#include <csignal>
#include <filesystem>
#include <fstream>
#include <iostream>

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>
#include <sys/stat.h>

namespace {

using namespace zelmo::localserver;

/// Always the same, because the app's saved batches hold full addresses.
constexpr int DefaultPort = 28517;
constexpr int PasswordRounds = 200'000;

/// The file appears whole and only once the server listens, so a script can wait for it.
void WriteSettings(LocalServer& server, const std::string& file)
{
    // The draft lies beside the target, so the rename stays within one directory and replaces an
    // older file in one step.
    const std::string draft = file + ".new";
    std::ofstream stream(draft);
    stream << server.AppSettings().dump(4) << '\n';
    stream.close();
    // Checked after close, because buffered text may fail to reach the disk only then. A failed
    // draft is never renamed over the target.
    if (!stream)
        throw std::runtime_error("cannot write " + file);
    std::filesystem::rename(draft, file);
}

void ServeUntilStopped(const Options& options, const std::string& settingsFile)
{
    // Blocked before the server's threads start, so that they inherit the mask.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    for (int signal : {SIGINT, SIGTERM, SIGHUP})
        sigaddset(&stopSignals, signal);
    // sigwait needs these signals blocked; otherwise their default action could end the process
    // without running the server's destructor.
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    LocalServer server(options);
    if (!settingsFile.empty())
        WriteSettings(server, settingsFile);
    std::cout << "Local server: " << server.Address() << ", data in " << options.databaseFile << std::endl;

    int received = 0;
    sigwait(&stopSignals, &received);
}

} // namespace

int main(int argc, char** argv)
{
    // Set before the options are declared, since capture_default_str copies the present values
    // into the help text.
    Options options{.port = DefaultPort, .passwordRounds = PasswordRounds, .recordRequests = false};
    std::string settingsFile;

    CLI::App arguments("A stand-in for the Zelmo back end, on loopback only. Its talents are samples.");
    arguments
        .add_option("--database", options.databaseFile, "SQLite file for accounts, sessions and messages")
        ->required();
    arguments.add_option("--port", options.port, "Port to listen on; 0 takes a free one")
        ->check(CLI::Range(0, 65535))
        ->capture_default_str();
    arguments.add_option("--write-settings", settingsFile, "Write the app's settings here once listening");
    arguments.add_option("--maze-levels", options.mazeLevels, "Level numbers of a maze game, as in 0,9,11")
        ->delimiter(',');
    arguments.add_option("--last-restaurant-level", options.lastRestaurantLevel, "Its end completes Tepanyo")
        ->capture_default_str();
    arguments.add_option("--last-defence-level", options.lastDefenceLevel, "Its end completes Drenchford")
        ->capture_default_str();
    // This macro returns from main by itself, after --help as well as after a wrong argument, so
    // no server starts then.
    CLI11_PARSE(arguments, argc, argv);

    // The database and the settings hold secrets.
    umask(S_IRWXG | S_IRWXO);
    try {
        ServeUntilStopped(options, settingsFile);
    } catch (const std::exception& failure) {
        std::cerr << "zelmo-localserver: " << failure.what() << '\n';
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
