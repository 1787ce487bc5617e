/*
 * Turns the program's arguments into a `CommandLine`. The options are bound to the fields of one
 * local object, which CLI11 fills during the parse, so an option that is not given leaves its
 * field at the default. The developer's options are registered for that product alone; elsewhere
 * they are unknown and end the parse with an error.
 */
#include "app/CommandLine.h"

#include <CLI/CLI.hpp>

namespace zelmo {
namespace {

void AddDeveloperOptions(CLI::App& parser, CommandLine& line)
{
    parser.add_option("--scene", line.scene, "Open this scene directly, with its game set up")
        ->type_name("NAME");
    parser.add_option("--seed", line.seed, "Seed of the games' chance")->type_name("N");
    parser.add_option("--language", line.language, "In place of the system's, such as Arabic")
        ->type_name("NAME");
    auto* frames = parser.add_option("--frames", line.frames, "Run so many frames without a display");
    auto* screenshot =
        parser.add_option("--screenshot", line.screenshot, "Then write this PNG file and quit");
    // Each of the two needs the other, so after a good parse a positive count comes with a file to
    // write.
    frames->type_name("N")->check(CLI::PositiveNumber.description(""))->needs(screenshot);
    screenshot->type_name("FILE")->needs(frames);
}

} // namespace

CommandLine CommandLine::Parse(Product product, const std::string& description, int argc, char** argv)
{
    CommandLine line;
    CLI::App parser(description);
    parser.add_option("link", line.link, "A sign-in or campaign link to open");
    parser.add_option("--settings", line.settingsFile, "The deployment settings (JSON)")->type_name("FILE");
    parser.add_option("--data-dir", line.dataFolder, "Where saved data is kept")->type_name("DIR");
    parser.add_flag("--list-scenes", line.listScenes, "Print the program's scenes and quit");
    if (product == Product::Developer)
        AddDeveloperOptions(parser, line);

    try {
        parser.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // Help arrives as an exception too: `exit` prints the fitting text and gives 0 for help,
        // an error code otherwise.
        line.exitStatus = parser.exit(error);
    }
    return line;
}

} // namespace zelmo
