/*
 * Stores the pending notifications in a small binary file and reads them back. Serialize writes a
 * version byte, a count and then the entries; Deserialize reads the same order through Read.
 * WriteEntry and ReadEntry must match field by field, as nothing in the file names a field. A
 * damaged file is moved aside and gives an empty list.
 */
#include "marketing/production/notification/pending_notification.h"

#include "engine/core/log.h"
#include "engine/storage/binary.h"
#include "engine/storage/files.h"

namespace Vornic::MarketingSDK::Production::Notification {
namespace {

// A leading byte tells whether a number follows, so an id of 7 takes five bytes and a missing one
// takes a single byte.
void WriteOptional(engine::BinaryWriter& writer, std::optional<int> number) {
    writer.WriteByte(number.has_value());
    if (number) writer.WriteInt32(*number);
}

std::optional<int> ReadOptional(engine::BinaryReader& reader) {
    return reader.ReadByte() != 0 ? std::optional(reader.ReadInt32()) : std::nullopt;
}

void WriteEntry(engine::BinaryWriter& writer, const AndroidGameNotification& entry) {
    WriteOptional(writer, entry.id);
    writer.WriteString(entry.title);
    writer.WriteString(entry.body);
    // Keeps its place in the layout; ReadEntry reads it and throws it away.
    writer.WriteString("");  // The subtitle, which Android does not have.
    writer.WriteString(entry.channelId);
    writer.WriteString(entry.data);
    WriteOptional(writer, entry.badgeNumber);
    // Only the ticks are kept, not the kind. SendNotification has already made the time local, and
    // ReadEntry marks it so again.
    writer.WriteInt64(entry.fireTime.ticks);
    writer.WriteInt32(entry.Priority);
    writer.WriteByte(entry.Delayed);
}

AndroidGameNotification ReadEntry(engine::BinaryReader& reader, std::uint8_t version) {
    AndroidGameNotification entry;
    entry.id = ReadOptional(reader);
    entry.title = reader.ReadString();
    entry.body = reader.ReadString();
    reader.ReadString();  // The subtitle.
    entry.channelId = reader.ReadString();
    // Entries of version 0 have no data text, and reading one would swallow the bytes of the badge
    // number that come next.
    if (version != 0) entry.data = reader.ReadString();
    entry.badgeNumber = ReadOptional(reader);
    entry.fireTime = {reader.ReadInt64(), engine::DateTime::Kind::Local};
    // Checked here because later code compares the time and adds to it. One bad time rejects the
    // whole file.
    if (entry.fireTime.ticks < 0 || entry.fireTime.ticks > engine::DateTime::kMaxTicks) {
        throw engine::BinaryFormatError("a delivery time is no date");
    }
    entry.Priority = reader.ReadInt32();
    entry.Delayed = reader.ReadByte() != 0;
    return entry;
}

}  // namespace

bool DefaultSerializer::Serialize(const std::vector<AndroidGameNotification>& notifications) const {
    engine::BinaryWriter writer;
    writer.WriteByte(Version);
    writer.WriteInt32(static_cast<std::int32_t>(notifications.size()));
    for (const AndroidGameNotification& entry : notifications) WriteEntry(writer, entry);
    try {
        engine::ReplaceFile(filename, writer.Bytes());
        return true;
    } catch (const std::system_error& error) {
        engine::Log::Error("The pending notifications were not saved: {}", error.what());
        // A failed save is only logged and reported, so the game goes on with its list in memory.
        return false;
    }
}

std::vector<AndroidGameNotification> DefaultSerializer::Deserialize() const {
    std::optional<std::string> bytes;
    try {
        bytes = engine::ReadFile(filename);
    } catch (const std::system_error& error) {
        // A folder in the file's place is damage like any other; a disk that fails may do better next time.
        if (error.code() != std::errc::is_a_directory) {
            engine::Log::Error("{} cannot be read: {}", filename.string(), error.what());
            // The file is left where it is, so a later start can read it.
            return {};
        }
        SetAside(error.what());
        return {};
    }
    // No bytes means nothing was stored, which is no error and is not logged.
    if (!bytes) return {};
    try {
        // All or nothing: when an entry turns out damaged, those read before it are dropped as
        // well.
        return Read(*bytes);
    } catch (const engine::BinaryFormatError& error) {
        SetAside(error.what());
        return {};
    }
}

std::vector<AndroidGameNotification> DefaultSerializer::Read(std::string_view bytes) {
    engine::BinaryReader reader(bytes);
    const std::uint8_t version = reader.ReadByte();
    const std::int32_t count = reader.ReadInt32();
    if (count < 0) throw engine::BinaryFormatError("the count is negative");

    // Grown entry by entry, since the count may be a lie.
    std::vector<AndroidGameNotification> notifications;
    for (std::int32_t i = 0; i < count; ++i) notifications.push_back(ReadEntry(reader, version));
    return notifications;
}

void DefaultSerializer::SetAside(std::string_view damage) const {
    // Kept for a look, and out of the way, so that the next start neither stumbles on it again nor overwrites it.
    try {
        const std::filesystem::path aside = engine::SetFileAside(filename);
        engine::Log::Error("{} cannot be read: {}; it is kept as {}", filename.string(), damage,
                           aside.filename().string());
    } catch (const std::system_error& error) {
        // Caught here so that Deserialize still returns its empty list and the start goes on.
        engine::Log::Error("{} cannot be read: {}; nor set aside: {}", filename.string(), damage, error.what());
    }
}

}  // namespace Vornic::MarketingSDK::Production::Notification
