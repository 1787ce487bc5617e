#include "engine/platform/JournalFile.h"

#include "engine/platform/Files.h"
#include "engine/platform/Log.h"

#include <fcntl.h>
#include <unistd.h>
#include <zlib.h>

#include <cerrno>
#include <optional>
#include <system_error>

namespace zelmo {
namespace {

constexpr std::size_t ChecksumDigits = 8;
constexpr std::string_view AsideEnding = ".unreadable";
/// As `Files` names its unfinished files, so that a start clears away what a kill left.
constexpr std::string_view UnfinishedEnding = ".unfinished-XXXXXX";
constexpr const char* BlockedReason = "an unreadable file that could not be moved aside is in its place";

std::uint32_t Checksum(std::string_view text)
{
    const auto* bytes = reinterpret_cast<const Bytef*>(text.data());
    return static_cast<std::uint32_t>(crc32(0, bytes, static_cast<uInt>(text.size())));
}

/// The line without its checksum, or none when the two do not agree.
std::optional<std::string_view> Unframed(std::string_view framed)
{
    if (framed.size() <= ChecksumDigits || framed[ChecksumDigits] != ' ')
        return std::nullopt;
    const std::string_view line = framed.substr(ChecksumDigits + 1);
    const std::string expected = fmt::format("{:08x}", Checksum(line));
    return framed.starts_with(expected) ? std::optional(line) : std::nullopt;
}

/// The first name of the form "journal.unreadable", "journal.unreadable-2" ... that is free.
std::filesystem::path AsidePath(const std::filesystem::path& path)
{
    std::filesystem::path aside = path.string() + std::string(AsideEnding);
    for (int number = 2; Files::Exists(aside); ++number)
        aside = fmt::format("{}{}-{}", path.string(), AsideEnding, number);
    return aside;
}

std::string Joined(const std::vector<std::string>& lines, std::size_t from)
{
    std::string text;
    for (std::size_t index = from; index < lines.size(); ++index)
        text += lines[index];
    return text;
}

std::string LastFailure()
{
    return std::generic_category().message(errno);
}

/// The reason when it fails, otherwise empty.
std::string WriteAll(int file, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t count = write(file, bytes.data(), bytes.size());
        if (count >= 0)
            bytes.remove_prefix(static_cast<std::size_t>(count));
        else if (errno != EINTR)
            return LastFailure();
    }
    return "";
}

/// A file beside `path` that holds the bytes on the disk, open for more.
struct Temporary {
    std::string path;
    int file = -1;
    std::string failure;

    Temporary(const std::filesystem::path& beside, std::string_view bytes)
        : path(beside.string().append(UnfinishedEnding)), file(mkostemp(path.data(), O_CLOEXEC))
    {
        failure = file < 0 ? LastFailure() : WriteAll(file, bytes);
        if (failure.empty() && fsync(file) != 0)
            failure = LastFailure();
    }

    ~Temporary()
    {
        if (file >= 0) {
            close(file);
            unlink(path.c_str());
        }
    }

    /// Takes the place of `target`, and hands over the open file.
    int ReplaceAndRelease(const std::filesystem::path& target)
    {
        if (rename(path.c_str(), target.c_str()) != 0) {
            failure = LastFailure();
            return -1;
        }
        return std::exchange(file, -1);
    }
};

} // namespace

JournalFile::JournalFile(std::filesystem::path path) : path(std::move(path))
{
    ReadLeftover();
    added = onDisk = leftover.size();
    writer = std::thread([this] { Run(); });
}

JournalFile::~JournalFile()
{
    {
        const std::lock_guard lock(mutex);
        closing = true;
    }
    changed.notify_all();
    writer.join();
    if (file >= 0)
        close(file);
}

std::string JournalFile::Framed(std::string_view line)
{
    return fmt::format("{:08x} {}\n", Checksum(line), line);
}

void JournalFile::ReadLeftover()
{
    FileContent content = Files::Read(path);
    if (content.missing)
        return;
    if (!content)
        return SetAside(content.error);

    std::size_t whole = 0;
    for (std::size_t end; (end = content.bytes.find('\n', whole)) != std::string::npos; whole = end + 1) {
        const std::string_view framed = std::string_view(content.bytes).substr(whole, end - whole);
        const auto line = Unframed(framed);
        if (!line)
            break;
        leftover.emplace_back(*line);
        kept.emplace_back(content.bytes, whole, end + 1 - whole);
    }
    written = kept.size();
    fileSize = whole;
    leftoverBytes = std::move(content.bytes);
    if (whole == leftoverBytes.size())
        return;
    // Only a kill tears the last line. Anything else is a damage that somebody may want to look at.
    if (leftoverBytes.find('\n', whole) == std::string::npos) {
        Log::Warning("{} was cut off after {} whole lines.", path.string(), leftover.size());
        if (truncate(path.c_str(), static_cast<off_t>(whole)) != 0)
            mustRewrite = true;
        return;
    }
    SetAside(fmt::format("it is damaged after {} whole lines", leftover.size()));
    written = fileSize = 0;
    mustRewrite = true;
}

/// When the file cannot even be moved, nothing is written in its place.
void JournalFile::SetAside(std::string_view why)
{
    const std::filesystem::path aside = AsidePath(path);
    if (const FileResult moved = Files::Rename(path, aside); !moved) {
        Log::Error("{} could not be read ({}), nor moved aside: {}", path.string(), why, moved.error);
        blocked = true;
        return;
    }
    Log::Error("{} could not be read ({}), and is kept as {}.", path.string(), why, aside.string());
}

void JournalFile::KeepLeftoverAside() const
{
    const std::filesystem::path aside = AsidePath(path);
    if (Files::Replace(aside, leftoverBytes))
        Log::Warning("{} holds lines that could not be understood, and is copied to {}.", path.string(),
                     aside.string());
}

void JournalFile::Append(std::string_view line)
{
    const std::lock_guard lock(mutex);
    const bool wasIdle = pending.empty();
    pending.append(line).push_back('\n');
    ++added;
    if (wasIdle)
        changed.notify_all();
}

std::size_t JournalFile::Count() const
{
    const std::lock_guard lock(mutex);
    return added;
}

void JournalFile::WriteNow()
{
    {
        const std::lock_guard fileLock(fileMutex);
        TakePending();
        if (!mustRewrite)
            AppendUnwritten();
    }
    const std::lock_guard lock(mutex);
    writeSoon = true;
    changed.notify_all();
}

bool JournalFile::Flush()
{
    std::unique_lock lock(mutex);
    const std::size_t target = added;
    const std::size_t attemptsBefore = attempts;
    ++flushes;
    changed.notify_all();
    changed.wait(lock, [&] { return onDisk >= target || (failing && attempts > attemptsBefore); });
    return onDisk >= target;
}

bool JournalFile::Failing() const
{
    const std::lock_guard lock(mutex);
    return failing;
}

/// The new file is written and synced aside, while lines go on being added to the old one; only the lines
/// added meanwhile are written while the file is held.
void JournalFile::DropBefore(std::size_t count)
{
    const std::lock_guard rewriteLock(rewriteMutex);
    std::string head;
    std::size_t headLines = 0;
    {
        const std::lock_guard fileLock(fileMutex);
        TakePending();
        const std::size_t dropped = std::min(count > firstKept ? count - firstKept : 0, kept.size());
        if (dropped == 0 || blocked)
            return;
        kept.erase(kept.begin(), kept.begin() + static_cast<std::ptrdiff_t>(dropped));
        firstKept += dropped;
        // The old file takes the lines added until the new one replaces it, and never those dropped before
        // they were written.
        written = written > dropped ? written - dropped : 0;
        head = Joined(kept, 0);
        headLines = kept.size();
    }
    Temporary replacement(path, head);

    std::string failure;
    std::size_t reached = 0;
    int syncFile = -1;
    {
        const std::lock_guard fileLock(fileMutex);
        TakePending();
        const std::string tail = Joined(kept, headLines);
        if (replacement.failure.empty())
            replacement.failure = WriteAll(replacement.file, tail);
        const int replaced = replacement.failure.empty() ? replacement.ReplaceAndRelease(path) : -1;
        failure = replacement.failure;
        if (replaced >= 0) {
            if (file >= 0)
                close(file);
            file = replaced;
            fileSize = head.size() + tail.size();
            written = kept.size();
            mustRewrite = false;
            syncFile = dup(file);
        } else {
            // The dropped lines are saved elsewhere, and the kept ones are still here to be written again.
            Empty();
        }
        reached = firstKept + written;
    }
    SyncAndFinish(syncFile, failure, reached);
}

/// Lines wait for the end of an interval, so that a burst of them is one write.
void JournalFile::Run()
{
    std::unique_lock lock(mutex);
    std::size_t flushesServed = 0;
    const auto urgent = [&] { return closing || writeSoon || flushes > flushesServed; };
    for (;;) {
        changed.wait(lock, [&] { return urgent() || failing || !pending.empty(); });
        changed.wait_for(lock, FlushInterval, urgent);
        const bool last = closing;
        flushesServed = flushes;
        writeSoon = false;
        lock.unlock();
        WriteAndSync();
        lock.lock();
        if (last)
            return;
    }
}

/// Waits for the disk without holding the file, so that `WriteNow` never waits for it.
void JournalFile::WriteAndSync()
{
    std::string failure;
    std::size_t reached = 0;
    int syncFile = -1;
    {
        const std::lock_guard fileLock(fileMutex);
        TakePending();
        failure = mustRewrite ? RewriteKept() : AppendUnwritten();
        reached = firstKept + written;
        if (failure.empty() && file >= 0)
            syncFile = dup(file);
    }
    SyncAndFinish(syncFile, failure, reached);
}

/// The caller holds `fileMutex`, and so the order of the lines is kept.
void JournalFile::TakePending()
{
    std::string lines;
    {
        const std::lock_guard lock(mutex);
        lines.swap(pending);
    }
    for (std::size_t begin = 0, end; (end = lines.find('\n', begin)) != std::string::npos; begin = end + 1)
        kept.push_back(Framed(std::string_view(lines).substr(begin, end - begin)));
}

std::string JournalFile::AppendUnwritten()
{
    if (blocked)
        return BlockedReason;
    if (written == kept.size())
        return "";
    if (file < 0 && !Reopen())
        return LastFailure();
    const std::string bytes = Joined(kept, written);
    if (std::string failure = WriteAll(file, bytes); !failure.empty()) {
        // A half-written line would be read as the end of the file.
        if (ftruncate(file, static_cast<off_t>(fileSize)) != 0)
            mustRewrite = true;
        return failure;
    }
    fileSize += bytes.size();
    written = kept.size();
    return "";
}

/// For a file whose end is unknown. It holds the file while it waits for the disk, but happens only after a
/// failure.
std::string JournalFile::RewriteKept()
{
    if (blocked)
        return BlockedReason;
    const std::string bytes = Joined(kept, 0);
    Temporary replacement(path, bytes);
    const int replaced = replacement.failure.empty() ? replacement.ReplaceAndRelease(path) : -1;
    if (replaced < 0)
        return replacement.failure;
    if (file >= 0)
        close(file);
    file = replaced;
    fileSize = bytes.size();
    written = kept.size();
    mustRewrite = false;
    return "";
}

void JournalFile::Empty()
{
    const int emptied = file >= 0 ? ftruncate(file, 0) : truncate(path.c_str(), 0);
    mustRewrite = emptied != 0 && errno != ENOENT;
    fileSize = 0;
    written = 0;
}

bool JournalFile::Reopen()
{
    if (file >= 0)
        close(file);
    file = open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
    return file >= 0;
}

/// `syncFile` is a copy of the file's descriptor, or -1 when there is nothing to wait for.
void JournalFile::SyncAndFinish(int syncFile, std::string failure, std::size_t reached)
{
    if (syncFile >= 0) {
        if (fdatasync(syncFile) != 0)
            failure = LastFailure();
        close(syncFile);
    }
    Finished(failure, reached);
}

void JournalFile::Finished(const std::string& failure, std::size_t reached)
{
    const bool wasWritten = failure.empty();
    bool wasFailing = false;
    {
        const std::lock_guard lock(mutex);
        wasFailing = std::exchange(failing, !wasWritten);
        if (wasWritten)
            onDisk = std::max(onDisk, reached);
        ++attempts;
    }
    changed.notify_all();
    if (!wasWritten && !wasFailing)
        Log::Error("{} is not on the disk: {}. It is tried again.", path.string(), failure);
    else if (wasWritten && wasFailing)
        Log::Info("{} is written again.", path.string());
}

} // namespace zelmo
