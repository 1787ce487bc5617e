#include "engine/platform/DataFolderLock.h"

#include "engine/platform/Files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>

#include <array>
#include <cerrno>
#include <climits>

namespace zelmo {
namespace {

namespace fs = std::filesystem;

Descriptor MakePipe(const fs::path& path)
{
    unlink(path.c_str());
    if (mkfifo(path.c_str(), S_IRUSR | S_IWUSR) != 0)
        Log::Warning("Cannot make {}, so links must be dropped on the window", path.string());
    return Descriptor(open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
}

} // namespace

std::unique_ptr<DataFolderLock> DataFolderLock::Take(const fs::path& folder)
{
    Descriptor opened(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (flock(opened.Number(), LOCK_EX | LOCK_NB) == 0)
        Files::RemoveUnfinished(folder);
    else if (errno == EWOULDBLOCK)
        return nullptr;
    else
        Log::Warning("Cannot lock {}: take care to run only one app on it", folder.string());
    return std::unique_ptr<DataFolderLock>(new DataFolderLock(std::move(opened), folder));
}

bool DataFolderLock::HandOver(const fs::path& folder, std::string_view link)
{
    const Descriptor opened(open((folder / PipeName).c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC));
    const std::string line = std::string(link.substr(0, link.find('\n'))) + '\n';
    return write(opened.Number(), line.data(), line.size()) == std::ssize(line);
}

DataFolderLock::DataFolderLock(Descriptor lockedFolder, const fs::path& folder)
    : lockedFolder(std::move(lockedFolder)), pipePath(folder / PipeName), pipe(MakePipe(pipePath))
{
}

DataFolderLock::~DataFolderLock()
{
    unlink(pipePath.c_str());
}

std::vector<std::string> DataFolderLock::TakeHandedOver()
{
    std::vector<std::string> links;
    std::size_t dropped = 0;
    std::array<char, PIPE_BUF> buffer;
    for (std::size_t taken = 0; taken < LongestLink;) {
        const ssize_t count = read(pipe.Number(), buffer.data(), buffer.size());
        if (count == 0)
            DropUnfinishedLine();
        if (count <= 0)
            break;
        taken += static_cast<std::size_t>(count);
        for (const char letter : std::string_view(buffer.data(), static_cast<std::size_t>(count))) {
            TakeLetter(letter, links);
            if (links.size() > MostLinksAtOnce) {
                links.erase(links.begin());
                ++dropped;
            }
        }
    }
    if (dropped > 0 && !std::exchange(toldOfFlood, true))
        Log::Warning("More links were handed over at once than are taken, and only the newest are");
    return links;
}

void DataFolderLock::TakeLetter(char letter, std::vector<std::string>& links)
{
    if (letter == '\n') {
        if (!std::exchange(skipsToLineEnd, false))
            links.push_back(std::exchange(unfinishedLine, {}));
    } else if (unfinishedLine.size() == LongestLink) {
        Log::Warning("A link of more than {} bytes was handed over and dropped", LongestLink);
        unfinishedLine.clear();
        skipsToLineEnd = true;
    } else if (!skipsToLineEnd) {
        unfinishedLine += letter;
    }
}

/// Nobody writes any more, so what is there of a line will never be finished.
void DataFolderLock::DropUnfinishedLine()
{
    if (!unfinishedLine.empty())
        Log::Warning("A link that was handed over without its end was dropped");
    unfinishedLine.clear();
    skipsToLineEnd = false;
}

} // namespace zelmo
