#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

// Stored binary records. Integers are little-endian. A string is the count of its bytes (seven bits a byte, low bits
// first, the high bit set on all but the last), then the bytes.
namespace engine {

/// The bytes end early or are not what was asked for.
class BinaryFormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class BinaryWriter {
public:
    void WriteByte(std::uint8_t value) { bytes += static_cast<char>(value); }
    void WriteInt32(std::int32_t value);
    void WriteInt64(std::int64_t value);
    void WriteString(std::string_view text);

    const std::string& Bytes() const { return bytes; }

private:
    std::string bytes;
};

/// Reads bytes that outlive it. Throws BinaryFormatError.
class BinaryReader {
public:
    explicit BinaryReader(std::string_view bytes) : rest(bytes) {}

    std::uint8_t ReadByte();
    std::int32_t ReadInt32();
    std::int64_t ReadInt64();
    std::string ReadString();
    bool AtEnd() const { return rest.empty(); }

private:
    std::string_view Take(std::uint64_t count);

    std::string_view rest;
};

}  // namespace engine
