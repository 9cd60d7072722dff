/*
 * Holds the preferences in memory while one thread writes them to disk. Edit hands out an entry's
 * current value and lists the entry; Commit copies listed values to their committed side and wakes
 * the writer, which snapshots that side under the lock and saves with the lock released. Current
 * values and the edited list are used without the lock, so the calls that touch them belong on one
 * thread.
 */
#include "engine/storage/preference_store.h"

#include <utility>

#include "engine/core/log.h"

namespace engine {
namespace {

/// Changes are gathered this long, so that a value that changes on every frame does not wear the disk.
constexpr std::chrono::milliseconds kWriteDelay{400};

}  // namespace

// Only a failing mutex could throw here, and then nothing more could be saved in any case.
PreferenceStore::~PreferenceStore() {  // NOLINT(bugprone-exception-escape)
    // Joins the writer; destroying a std::thread that is still joinable ends the process.
    Close();
}

void PreferenceStore::Open(const std::filesystem::path& folder) {
    file.emplace(folder);
    // try_emplace leaves a key that was set earlier alone. Loaded values start out committed, so
    // they do not count as changes.
    for (const auto& [key, value] : file->Load()) entries.try_emplace(key, Entry{value, value});
    edited.reserve(entries.size());
    hasUnsaved = hasUnsaved || file->NeedsRepair();
    // Started last, since the lines above touch shared state without the lock.
    writer = std::thread(&PreferenceStore::WriteUntilClosed, this);
}

void PreferenceStore::Commit() {
    if (edited.empty()) return;
    const std::lock_guard lock(mutex);
    const bool hadUnsaved = hasUnsaved;
    for (Entry* entry : edited) {
        entry->isEdited = false;
        if (entry->committed == entry->current) continue;
        entry->committed = entry->current;
        hasUnsaved = true;
    }
    edited.clear();
    // If something was unsaved already, the writer needs no waking: it is in its delay or will
    // check the flag after its save.
    if (hasUnsaved && !hadUnsaved) changed.notify_all();
}

void PreferenceStore::Flush() {
    Commit();
    if (!writer.joinable()) return;
    std::unique_lock lock(mutex);
    isFlushing = true;
    changed.notify_all();
    changed.wait(lock, [&] { return !isFlushing; });
}

void PreferenceStore::Close() {
    if (!writer.joinable()) return;
    // Must come before isClosing is set, because the writer then leaves without saving.
    Flush();
    {
        const std::lock_guard lock(mutex);
        isClosing = true;
    }
    changed.notify_all();
    writer.join();
    isClosing = false;
    file.reset();
}

const PreferenceValue* PreferenceStore::Find(std::string_view key) const {
    const auto found = entries.find(key);
    return found != entries.end() && found->second.current ? &*found->second.current : nullptr;
}

std::optional<PreferenceValue>& PreferenceStore::Edit(std::string_view key) {
    auto found = entries.find(key);
    if (found == entries.end()) {
        // The writer walks the map under this lock, so inserting needs it too.
        const std::lock_guard lock(mutex);
        found = entries.try_emplace(std::string(key)).first;
        // An entry is listed at most once, so room for all entries means push_back does not
        // allocate. With 9 entries and room for 8, this reserves 18.
        if (edited.capacity() < entries.size()) edited.reserve(2 * entries.size());
    }
    Entry& entry = found->second;
    if (!std::exchange(entry.isEdited, true)) edited.push_back(&entry);
    return entry.current;
}

void PreferenceStore::DeleteAll() {
    // Entries are emptied, not erased, which keeps the pointers in `edited` valid and this loop's
    // iterator too.
    for (const auto& [key, entry] : entries) Edit(key).reset();
}

void PreferenceStore::NoteUnusable(std::string_view key, std::string_view why) {
    if (!wronglyRead.emplace(key).second) return;
    Log::Warning("The stored \"{}\" {}: its default is used, and the file is kept aside", key, why);
    const std::lock_guard lock(mutex);
    keepsFound = true;
}

void PreferenceStore::WriteUntilClosed() {
    std::unique_lock lock(mutex);
    const auto isUrgent = [&] { return isFlushing || isClosing; };
    while (true) {
        changed.wait(lock, [&] { return hasUnsaved || isUrgent(); });
        changed.wait_for(lock, kWriteDelay, isUrgent);
        if (isClosing) return;

        // Noted before the save: a Flush that arrives during it may have committed newer values,
        // and has to wait for the next round.
        const bool answersFlush = isFlushing;
        if (std::exchange(hasUnsaved, false)) {
            const PreferenceValues values = CommittedValues();
            const bool keepFound = std::exchange(keepsFound, false);
            lock.unlock();
            TrySave(values, keepFound);
            lock.lock();
            if (isFailing) {
                // Still owed, so the next round tries again after the delay. A waiting Flush is
                // answered all the same.
                hasUnsaved = true;
                keepsFound = keepsFound || keepFound;
            }
        }
        if (answersFlush) {
            isFlushing = false;
            changed.notify_all();
        }
    }
}

PreferenceValues PreferenceStore::CommittedValues() const {
    PreferenceValues values;
    for (const auto& [key, entry] : entries) {
        // A deleted key has no committed value and so drops out of the file.
        if (entry.committed) values.emplace(key, *entry.committed);
    }
    return values;
}

void PreferenceStore::TrySave(const PreferenceValues& values, bool keepFound) {
    try {
        file->Save(values, keepFound);
        isFailing = false;
    } catch (const std::system_error& error) {
        // Logged for the first failure in a row, not for each retry.
        if (!isFailing) Log::Error("The preferences could not be stored, and will be tried again: {}", error.what());
        isFailing = true;
    }
}

}  // namespace engine
