#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

// Digests, ciphers and encodings. Bytes travel in strings. All of it may be used from any thread.
namespace engine {

/// The digest's 16 bytes.
std::string Md5(std::string_view bytes);
/// Two lower-case digits a byte.
std::string ToHex(std::string_view bytes);

std::string ToBase64(std::string_view bytes);
/// White space is ignored. Nothing for anything else that is not padded standard Base64.
std::optional<std::string> FromBase64(std::string_view text);

/// A version 4 GUID in lower case with hyphens. It owes nothing to the run's seed.
std::string NewGuid();
/// Whether the text has the form of a version 4 GUID, in either case.
bool IsVersion4Guid(std::string_view text);

/// Two-key Triple-DES in ECB mode with PKCS7 padding, keyed by the MD5 digest of a pass phrase; the cipher text is
/// Base64. This is the form of the stored files. It hides their content from a casual look and authenticates nothing.
class PassPhraseCipher {
public:
    explicit PassPhraseCipher(std::string_view passPhrase);

    std::string Encrypt(std::string_view plain) const;
    /// Nothing for bad Base64, length or padding. Now and then a wrong pass phrase gives garbage instead.
    std::optional<std::string> Decrypt(std::string_view base64) const;

private:
    struct Keys;
    std::shared_ptr<const Keys> keys;
};

}  // namespace engine
