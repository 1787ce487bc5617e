/*
 * Reads the deployment settings from JSON and keeps the copy that the process uses. `Load` reads
 * the file and gives its text to `Parse`, where a `Reader` fetches the values by path. A missing
 * value does not stop the reading: the reader notes the first problem and goes on with an empty
 * value, and `Parse` refuses the whole result at the end. Neither function touches the current
 * settings; `Use` replaces them, and until then `Current` gives the defaults.
 */
#include "core/Settings.h"

#include "engine/platform/Files.h"
#include "engine/platform/Log.h"

#include <nlohmann/json.hpp>

namespace zelmo {
namespace {

// `Current` hands out a reference to this object and `Use` moves new values into it, so a
// reference to one of its strings should not be kept across a `Use`.
Settings current;

/// Reads values by their paths and remembers the first that is missing or of the wrong kind.
class Reader {
public:
    explicit Reader(const nlohmann::json& root) : root(root) {}

    std::string problem;

    // A missing parent also gives false, so "/hosts/api" can be asked for without a look at
    // "/hosts" first.
    bool Has(const std::string& path) const { return root.contains(nlohmann::json::json_pointer(path)); }

    std::string Text(const std::string& path)
    {
        // Only the kind is checked: an empty text in the file is accepted.
        const auto* value = Find(path, &nlohmann::json::is_string, "a text");
        return value ? value->get<std::string>() : "";
    }

    int Number(const std::string& path)
    {
        // A value written as 3.0 is refused, because the library parses it as a floating-point
        // number.
        const auto* value = Find(path, &nlohmann::json::is_number_integer, "a whole number");
        return value ? value->get<int>() : 0;
    }

    Settings::Hosts Hosts(const std::string& path)
    {
        return {Text(path + "/api"), Text(path + "/accountApi"), Text(path + "/graphQL"),
                Text(path + "/businessWeb")};
    }

    Settings::StoreIds Store(const std::string& product)
    {
        return {Text("/stores/" + product + "/appId"), Text("/stores/" + product + "/appStoreId")};
    }

private:
    const nlohmann::json* Find(const std::string& path, bool (nlohmann::json::*fits)() const,
                               const char* kind)
    {
        const auto* value = Has(path) ? &root.at(nlohmann::json::json_pointer(path)) : nullptr;
        if (value && (value->*fits)())
            return value;
        // Later problems are dropped. The path loses its leading slash for the message:
        // "/hosts/api" gives "hosts/api" must be a text.
        if (problem.empty())
            problem = fmt::format("\"{}\" must be {}", path.substr(1), kind);
        return nullptr;
    }

    // Not a copy: the document must outlive the reader, as the local in `Parse` does.
    const nlohmann::json& root;
};

Settings::Developer ReadDeveloper(Reader& read)
{
    // The section is optional only as a whole. Once it is there, a missing field in it makes
    // `Parse` refuse the settings.
    if (!read.Has("/developer"))
        return {};
    return {.testToken = read.Text("/developer/testToken"),
            .campaignAccessKey = read.Text("/developer/campaignAccessKey"),
            .campaignJobId = read.Number("/developer/campaignJobId"),
            .aesKey = read.Text("/developer/aesKey"),
            .aesVector = read.Text("/developer/aesVector"),
            .apiAccessKey = read.Text("/developer/apiAccessKey"),
            .apiSecretKey = read.Text("/developer/apiSecretKey"),
            .testEmail = read.Text("/developer/testEmail"),
            .testPassword = read.Text("/developer/testPassword")};
}

Settings ReadAll(Reader& read)
{
    // A braced list is evaluated from left to right, so the problem that is reported is the first
    // in this order: with the API host and the web site both missing, the log names the host.
    return {.hosts = read.Hosts("/hosts"),
            .stagingHosts = read.Hosts("/stagingHosts"),
            .apiAccessKey = read.Text("/apiAccessKey"),
            .apiSecretKey = read.Text("/apiSecretKey"),
            .supportEmail = read.Text("/supportEmail"),
            .webSupportEmail = read.Text("/webSupportEmail"),
            .webSite = read.Text("/webSite"),
            .signInPage = read.Text("/signInPage"),
            .backupLogURL = read.Text("/backupLogURL"),
            .stores = {.combined = read.Store("combined"),
                       .plexaro = read.Store("plexaro"),
                       .tepanyo = read.Store("tepanyo"),
                       .drenchford = read.Store("drenchford"),
                       .drenchfordConsumer = read.Store("drenchfordConsumer"),
                       .companion = read.Store("companion"),
                       .fallback = read.Store("fallback")},
            .developer = ReadDeveloper(read)};
}

} // namespace

std::optional<Settings> Settings::Parse(std::string_view json, std::string_view source)
{
    // With exceptions turned off, a syntax error gives a discarded value. That is not an object
    // either, so the one test below catches both faults.
    const auto root = nlohmann::json::parse(json, nullptr, false);
    if (!root.is_object()) {
        Log::Error("The settings in {} are not a JSON object", source);
        return std::nullopt;
    }
    Reader read(root);
    Settings settings = ReadAll(read);
    if (!read.problem.empty()) {
        Log::Error("In the settings in {}, {}", source, read.problem);
        return std::nullopt;
    }
    return settings;
}

std::optional<Settings> Settings::Load(const std::filesystem::path& file)
{
    const FileContent content = Files::Read(std::filesystem::absolute(file));
    if (!content) {
        Log::Error("No settings: {}", content.error);
        return std::nullopt;
    }
    return Parse(content.bytes, file.string());
}

const Settings& Settings::Current()
{
    return current;
}

void Settings::Use(Settings settings)
{
    current = std::move(settings);
}

} // namespace zelmo
