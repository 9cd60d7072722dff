/*
 * Packs integers and strings into a growing byte string and unpacks them again. Reading has no
 * field marks to go by, so values must be read in the order and kinds in which they were written.
 * Each read comes down to Take, which checks the length and moves the reader on.
 */
#include "engine/storage/binary.h"

namespace engine {
namespace {

constexpr unsigned kMoreFollows = 0x80;

}  // namespace

void BinaryWriter::WriteInt32(std::int32_t value) {
    for (int shift = 0; shift < 32; shift += 8) bytes += static_cast<char>(value >> shift);
}

void BinaryWriter::WriteInt64(std::int64_t value) {
    WriteInt32(static_cast<std::int32_t>(value));
    WriteInt32(static_cast<std::int32_t>(value >> 32));
}

void BinaryWriter::WriteString(std::string_view text) {
    std::size_t length = text.size();
    // 300 becomes 0xAC 0x02: the low seven bits with the high bit set, then 300 >> 7 = 2.
    for (; length >= kMoreFollows; length >>= 7) bytes += static_cast<char>(length | kMoreFollows);
    bytes += static_cast<char>(length);
    bytes += text;
}

std::int32_t BinaryReader::ReadInt32() {
    std::uint32_t value = 0;
    for (int shift = 0; shift < 32; shift += 8) value |= std::uint32_t{ReadByte()} << shift;
    return static_cast<std::int32_t>(value);
}

std::int64_t BinaryReader::ReadInt64() {
    // Unsigned, because a negative low half would sign-extend over the high one.
    const auto low = static_cast<std::uint32_t>(ReadInt32());
    return std::int64_t{ReadInt32()} << 32 | low;
}

std::string BinaryReader::ReadString() {
    std::uint64_t length = 0;
    // Shifts run from 0 to 28, so a fifth byte that still asks for more is refused.
    for (int shift = 0; shift < 32; shift += 7) {
        const std::uint8_t byte = ReadByte();
        length |= std::uint64_t{byte & ~kMoreFollows} << shift;
        if (!(byte & kMoreFollows)) return std::string(Take(length));
    }
    throw BinaryFormatError("a string's length has too many bytes");
}

std::string_view BinaryReader::Take(std::uint64_t count) {
    if (count > rest.size()) throw BinaryFormatError("the data ends early");
    const std::string_view taken = rest.substr(0, count);
    rest.remove_prefix(count);
    return taken;
}

std::uint8_t BinaryReader::ReadByte() {
    return static_cast<std::uint8_t>(Take(1).front());
}

}  // namespace engine
