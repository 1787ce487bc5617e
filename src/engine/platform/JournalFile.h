#pragma once

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <filesystem>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace zelmo {

/// A file that grows by lines, for what must survive a kill. A thread of its own writes the lines, so adding
/// one costs the caller a copy; each reaches the disk within `FlushInterval`, or at once on `Flush`. Every
/// line is stored with a checksum, so that reading stops where a kill or a full disk tore the file. What a
/// write could not store is kept and written with the next one. A line holds no line break.
///
/// Lines are counted from the first that the file held when it was opened. Any thread may call it; no call
/// waits for the disk but `Flush`.
class JournalFile {
public:
    static constexpr std::chrono::milliseconds FlushInterval{250};

    /// Reads what the file holds, and cuts off a torn last line. A file that cannot be read, or that is
    /// damaged before its last line, is moved aside under a name that ends in ".unreadable", and the whole
    /// lines before the damage are written anew: nothing that was in it is deleted.
    explicit JournalFile(std::filesystem::path path);
    /// Writes what is left.
    ~JournalFile();

    JournalFile(const JournalFile&) = delete;
    JournalFile& operator=(const JournalFile&) = delete;

    /// The whole lines that the file held when it was opened: the first ones of the count.
    const std::vector<std::string>& Leftover() const { return leftover; }
    /// Copies the file as it was opened aside, for lines that it held but that nobody could make sense of.
    void KeepLeftoverAside() const;

    void Append(std::string_view line);
    /// How many lines there are, with the leftover ones.
    std::size_t Count() const;

    /// Hands the lines added so far to the system, so that they outlive a kill of the process, and leaves the
    /// wait for the disk to the writer.
    void WriteNow();
    /// Waits until every line added so far is on the disk, or a write has failed. Says which.
    bool Flush();

    /// Rewrites the file without the lines before number `count`.
    void DropBefore(std::size_t count);

    /// The last write failed, and what it could not store is waiting.
    bool Failing() const;

    /// How lines are stored and read back, for tests that make files by hand.
    static std::string Framed(std::string_view line);

private:
    void ReadLeftover();
    void SetAside(std::string_view why);
    void Run();
    void WriteAndSync();
    void TakePending();
    /// These give the reason when they fail, and otherwise empty text. The caller holds `fileMutex`.
    std::string AppendUnwritten();
    std::string RewriteKept();
    void Empty();
    bool Reopen();
    void SyncAndFinish(int syncFile, std::string failure, std::size_t reached);
    void Finished(const std::string& failure, std::size_t reached);

    const std::filesystem::path path;
    std::vector<std::string> leftover;
    std::string leftoverBytes;

    mutable std::mutex mutex; ///< guards what the callers and the writer share
    std::condition_variable changed;
    std::string pending; ///< added lines not yet taken by the writer, each ended by a line break
    std::size_t added = 0;
    std::size_t onDisk = 0;
    std::size_t flushes = 0;
    std::size_t attempts = 0;
    bool writeSoon = false;
    bool failing = false;
    bool closing = false;

    std::mutex rewriteMutex;       ///< held through a rewrite, whose slow part needs no `fileMutex`
    std::mutex fileMutex;          ///< guards the file and what is known of it, for no longer than a write
    std::vector<std::string> kept; ///< framed, from line number `firstKept`
    std::size_t firstKept = 0;
    std::size_t written = 0;  ///< how many of `kept` the file holds: the first ones
    bool mustRewrite = false; ///< the file's end is unknown, so nothing may be added to it
    bool blocked = false;     ///< an unreadable file is in its place, and may not be written over
    int file = -1;
    std::size_t fileSize = 0;

    std::thread writer;
};

} // namespace zelmo
