#include "engine/platform/Device.h"

#include "engine/net/Crypto.h"
#include "engine/platform/Files.h"
#include "engine/platform/Log.h"

#include <sys/utsname.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <map>

namespace zelmo {
namespace {

constexpr const char* IdFile = "device-id";
constexpr std::size_t IdLength = 36;

const std::map<std::string_view, std::string_view> LanguageNames{
    {"ar", "Arabic"},     {"bg", "Bulgarian"},  {"cs", "Czech"},   {"da", "Danish"},    {"de", "German"},
    {"el", "Greek"},      {"en", "English"},    {"es", "Spanish"}, {"fi", "Finnish"},   {"fil", "Tagalog"},
    {"fr", "French"},     {"he", "Hebrew"},     {"hi", "Hindi"},   {"hr", "Croatian"},  {"hu", "Hungarian"},
    {"it", "Italian"},    {"ja", "Japanese"},   {"ko", "Korean"},  {"nl", "Dutch"},     {"pl", "Polish"},
    {"pt", "Portuguese"}, {"ro", "Romanian"},   {"ru", "Russian"}, {"sk", "Slovak"},    {"sr", "Serbian"},
    {"sv", "Swedish"},    {"tl", "Tagalog"},    {"tr", "Turkish"}, {"uk", "Ukrainian"}, {"vi", "Vietnamese"},
    {"C", "English"},     {"POSIX", "English"},
};

/// The rest of the file's first line that begins with `label`, without separators and quotes around it.
std::string ValueInFile(const char* path, std::string_view label, std::string fallback)
{
    constexpr const char* Trimmed = " \t:=\"";
    std::ifstream file(path);
    for (std::string line; std::getline(file, line);) {
        const std::size_t first = line.find_first_not_of(Trimmed, label.size());
        if (line.starts_with(label) && first != std::string::npos)
            return line.substr(first, line.find_last_not_of(Trimmed) + 1 - first);
    }
    return fallback;
}

std::string_view UserLocale()
{
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* locale = std::getenv(variable);
        if (locale && *locale)
            return locale;
    }
    return "C";
}

DeviceDescription DescribeThisDevice()
{
    utsname system{};
    uname(&system);
    const std::string kernel = std::string(system.sysname) + " " + system.release;
    const std::string distribution = ValueInFile("/etc/os-release", "PRETTY_NAME", "");

    DeviceDescription description;
    description.model = ValueInFile("/sys/class/dmi/id/product_name", "", "PC");
    description.operatingSystem = distribution.empty() ? kernel : distribution + ", " + kernel;
    description.processor = ValueInFile("/proc/cpuinfo", "model name", system.machine);
    description.memoryMegabytes = static_cast<int>((sysconf(_SC_PHYS_PAGES) * sysconf(_SC_PAGESIZE)) >> 20);
    description.language = Device::LanguageOfLocale(UserLocale());
    return description;
}

/// A version 4 UUID.
std::string NewId()
{
    std::string bytes = Crypto::RandomBytes(16);
    bytes[6] = static_cast<char>((bytes[6] & 0x0F) | 0x40);
    bytes[8] = static_cast<char>((bytes[8] & 0x3F) | 0x80);
    std::string id = Crypto::ToHex(bytes);
    for (const std::size_t dash : {8, 13, 18, 23})
        id.insert(dash, 1, '-');
    return id;
}

/// The id goes into addresses and headers, so a damaged file must not be believed.
bool IsId(std::string_view text)
{
    return text.size() == IdLength && text.find_first_not_of("0123456789abcdef-") == std::string_view::npos;
}

std::string LoadOrMakeId()
{
    const FileContent stored = Files::Read(IdFile);
    const std::string storedId = stored.bytes.substr(0, stored.bytes.find('\n'));
    if (IsId(storedId))
        return storedId;

    std::string id = NewId();
    const bool unreadable = !stored && !stored.missing;
    const std::string error = unreadable ? stored.error : Files::Replace(IdFile, id + "\n").error;
    if (!error.empty())
        Log::Error("The device id lasts for this run only. {}", error);
    return id;
}

} // namespace

Device::Device() : description(DescribeThisDevice()) {}

const std::string& Device::Id()
{
    std::string& id = Current().id;
    if (id.empty())
        id = LoadOrMakeId();
    return id;
}

DeviceDescription& Device::Description()
{
    return Current().description;
}

std::string Device::LanguageOfLocale(std::string_view locale)
{
    const std::string_view code = locale.substr(0, locale.find_first_of("_-.@"));
    if (code == "zh") {
        const auto marks = {"TW", "HK", "MO", "Hant"};
        const auto inLocale = [&](const char* mark) { return locale.find(mark) != std::string_view::npos; };
        return std::ranges::any_of(marks, inLocale) ? "ChineseTraditional" : "ChineseSimplified";
    }
    const auto known = LanguageNames.find(code);
    return std::string(known == LanguageNames.end() ? "Unknown" : known->second);
}

void Device::Vibrate()
{
    ++Current().vibrations;
}

int Device::VibrationCount()
{
    return Current().vibrations;
}

} // namespace zelmo
