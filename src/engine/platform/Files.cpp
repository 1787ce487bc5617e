/*
 * Reads, replaces, renames and removes files through POSIX calls, and builds the text of a failure
 * from errno. A relative path is completed by PathOf, which needs the running engine only in that
 * case. Replace writes a marked file beside the target and renames it into place, and
 * RemoveUnfinished finds leftovers by the same mark. No other system call may come between a
 * failure and its message, or the message gives the wrong reason.
 */
#include "engine/platform/Files.h"

#include "engine/platform/Descriptor.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <system_error>

namespace zelmo {
namespace {

namespace fs = std::filesystem;

/// What `Replace` adds to the name of a file while it writes it. The system fills in the X's.
constexpr std::string_view UnfinishedMark = ".unfinished-";
constexpr std::string_view UniquePart = "XXXXXX";
// The longest name and the mark fill the limit exactly: 237 + 12 + 6 = 255.
static_assert(Files::LongestName + UnfinishedMark.size() + UniquePart.size() == NAME_MAX);

/// The message for the system call that has just failed.
std::string Failure(std::string_view action, const fs::path& path)
{
    const std::string reason = std::generic_category().message(errno);
    return "Cannot " + std::string(action) + " " + path.string() + ": " + reason;
}

// False leaves the reason in errno, and bytes may then hold the part read so far. A read
// interrupted by a signal is repeated.
bool ReadAll(const Descriptor& file, std::string& bytes)
{
    std::array<char, 64 * 1024> buffer;
    for (;;) {
        const ssize_t count = read(file.Number(), buffer.data(), buffer.size());
        if (count > 0)
            bytes.append(buffer.data(), static_cast<std::size_t>(count));
        else if (count == 0 || errno != EINTR)
            return count == 0;
    }
}

// A write may take fewer bytes than asked, so the loop drops what was taken and goes on with the
// rest.
bool WriteAll(const Descriptor& file, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t count = write(file.Number(), bytes.data(), bytes.size());
        if (count >= 0)
            bytes.remove_prefix(static_cast<std::size_t>(count));
        else if (errno != EINTR)
            return false;
    }
    return true;
}

/// Makes a rename in the folder survive a power cut, where the file system can promise that.
void SyncFolder(const fs::path& folder)
{
    const Descriptor opened(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (opened.IsOpen())
        fsync(opened.Number());
}

// Climbs until a folder exists, then creates on the way back: for /a/b/c with only /a there, it
// makes /a/b and then /a/b/c. EEXIST counts as success, since another process may have made the
// folder in between.
bool MakeFolders(const fs::path& folder)
{
    if (access(folder.c_str(), F_OK) == 0)
        return true;
    if (errno != ENOENT || !MakeFolders(folder.parent_path()))
        return false;
    return mkdir(folder.c_str(), S_IRWXU) == 0 || errno == EEXIST;
}

/// Says no, as the system would to a write, when the folder's disk has less room than a start of the app
/// writes: its string tables, the saved game and the upload queue.
bool HasRoom(const fs::path& folder)
{
    constexpr std::uint64_t LeastRoom = 1 << 20;
    struct statvfs disk {};
    // A disk that cannot be measured counts as having room; otherwise 1 MiB must be free.
    if (statvfs(folder.c_str(), &disk) != 0 || std::uint64_t{disk.f_bavail} * disk.f_frsize >= LeastRoom)
        return true;
    errno = ENOSPC;
    return false;
}

bool IsUnfinished(const fs::path& file)
{
    // The extension starts at the last dot, so save.json.unfinished-a1B2c3 gives
    // .unfinished-a1B2c3, whose 18 characters match 12 + 6.
    const std::string ending = file.extension();
    return ending.starts_with(UnfinishedMark) && ending.size() == UnfinishedMark.size() + UniquePart.size();
}

} // namespace

Files::Files(const fs::path& folder) : dataFolder(fs::absolute(folder)) {}

fs::path Files::DefaultDataFolder(std::string_view appName)
{
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    if (dataHome && fs::path(dataHome).is_absolute())
        return fs::path(dataHome) / appName;
    const char* home = std::getenv("HOME");
    return fs::path(home ? home : ".") / ".local/share" / appName;
}

const fs::path& Files::DataFolder()
{
    return Current().dataFolder;
}

fs::path Files::PathOf(const fs::path& file)
{
    return file.is_absolute() ? file : DataFolder() / file;
}

bool Files::Exists(const fs::path& file)
{
    return access(PathOf(file).c_str(), F_OK) == 0;
}

FileContent Files::Read(const fs::path& file)
{
    const fs::path path = PathOf(file);
    const Descriptor opened(open(path.c_str(), O_RDONLY | O_CLOEXEC));
    FileContent content;
    if (opened.IsOpen() && ReadAll(opened, content.bytes))
        return content;
    // Taken before Failure runs, which may change errno.
    const bool missing = errno == ENOENT;
    return {.error = Failure("read", path), .missing = missing};
}

FileResult Files::Replace(const fs::path& file, std::string_view bytes)
{
    const fs::path path = PathOf(file);
    if (!MakeFolders(path.parent_path()))
        return {Failure("write", path)};

    std::string temporary = path.string().append(UnfinishedMark).append(UniquePart);
    const Descriptor opened(mkostemp(temporary.data(), O_CLOEXEC));
    if (!opened.IsOpen())
        return {Failure("write", path)};
    // The bytes are synced before the rename, so that a power cut cannot leave the final name on a
    // half-written file.
    if (!WriteAll(opened, bytes) || fsync(opened.Number()) != 0 ||
        rename(temporary.c_str(), path.c_str()) != 0) {
        // The message comes before unlink, which may overwrite errno.
        FileResult failure{Failure("write", path)};
        unlink(temporary.c_str());
        return failure;
    }
    SyncFolder(path.parent_path());
    return {};
}

FileResult Files::Rename(const fs::path& from, const fs::path& to)
{
    const fs::path source = PathOf(from);
    const fs::path target = PathOf(to);
    if (rename(source.c_str(), target.c_str()) != 0)
        return {Failure("rename", source)};
    SyncFolder(target.parent_path());
    return {};
}

FileResult Files::Remove(const fs::path& file)
{
    const fs::path path = PathOf(file);
    if (unlink(path.c_str()) != 0 && errno != ENOENT)
        return {Failure("remove", path)};
    return {};
}

void Files::RemoveUnfinished(const fs::path& folder)
{
    // With an error code, a folder that cannot be read ends the loop instead of throwing.
    std::error_code unreadable;
    for (fs::directory_iterator entry(PathOf(folder), unreadable), end; entry != end;
         entry.increment(unreadable))
        if (IsUnfinished(entry->path()))
            unlink(entry->path().c_str());
}

FileResult Files::MakeFolder(const fs::path& folder)
{
    const fs::path path = PathOf(folder);
    // The added dot makes access fail when the path is a file and not a folder.
    if (!MakeFolders(path) || access((path / ".").c_str(), W_OK) != 0 || !HasRoom(path))
        return {Failure("use the folder", path)};
    return {};
}

} // namespace zelmo
