/*
 * Wraps OpenSSL for digests, random bytes, Base64 and a pass phrase cipher, and builds the hex and
 * GUID text itself. Encrypting runs the cipher and then Base64; decrypting goes the other way and
 * gives nothing when either step fails. A failed digest, key setup or random draw throws instead.
 */
#include "engine/crypto/crypto.h"

#include <fmt/format.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <algorithm>
#include <cctype>

namespace engine {
namespace {

using Context = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

const unsigned char* Input(std::string_view bytes) {
    return reinterpret_cast<const unsigned char*>(bytes.data());
}

unsigned char* Output(std::string& bytes) {
    return reinterpret_cast<unsigned char*>(bytes.data());
}

int Length(std::string_view bytes) {
    return static_cast<int>(bytes.size());
}

void Require(int status, const char* what) {
    if (status != 1) throw std::runtime_error(fmt::format("The system's crypto library gives no {}", what));
}

Context NewContext() {
    return {EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free};
}

Context KeyedContext(std::string_view key, bool encrypts) {
    Context context = NewContext();
    // OpenSSL reads the key through a bare pointer, as many bytes as the cipher needs: 16 for
    // two-key Triple-DES, which is just the length of an MD5 digest.
    Require(EVP_CipherInit_ex(context.get(), EVP_des_ede_ecb(), nullptr, Input(key), nullptr, encrypts), "Triple-DES");
    return context;
}

/// Works on a copy, which spares the key schedule and lets threads share the original.
std::optional<std::string> ApplyCipher(const Context& keyed, std::string_view input) {
    const Context context = NewContext();
    Require(EVP_CIPHER_CTX_copy(context.get(), keyed.get()), "Triple-DES");
    // Padding adds 1 to 8 bytes on encryption, so 8 bytes of input give 16; the spare block makes
    // room for it.
    std::string output(input.size() + EVP_MAX_BLOCK_LENGTH, '\0');
    int body = 0;
    int tail = 0;
    if (EVP_CipherUpdate(context.get(), Output(output), &body, Input(input), Length(input)) != 1 ||
        EVP_CipherFinal_ex(context.get(), Output(output) + body, &tail) != 1) {
        // OpenSSL queues errors per thread; an entry left here could be taken for the failure of a
        // later, unrelated call.
        ERR_clear_error();
        return std::nullopt;
    }
    output.resize(static_cast<std::size_t>(body) + static_cast<std::size_t>(tail));
    return output;
}

}  // namespace

std::string Md5(std::string_view bytes) {
    std::string digest(16, '\0');
    Require(EVP_Digest(bytes.data(), bytes.size(), Output(digest), nullptr, EVP_md5(), nullptr), "MD5");
    return digest;
}

std::string ToHex(std::string_view bytes) {
    constexpr std::string_view kDigits = "0123456789abcdef";
    std::string text(bytes.size() * 2, '\0');
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        // A plain char may be signed, and a byte such as 0xAF would then give a negative index.
        const auto byte = static_cast<unsigned char>(bytes[i]);
        text[2 * i] = kDigits[byte >> 4];
        text[2 * i + 1] = kDigits[byte & 0x0F];
    }
    return text;
}

std::string ToBase64(std::string_view bytes) {
    // EVP_EncodeBlock also writes a terminating zero, hence the extra byte: 5 bytes need 8 digits
    // and 9 places, and the resize drops the last.
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    text.resize(static_cast<std::size_t>(EVP_EncodeBlock(Output(text), Input(bytes), Length(bytes))));
    return text;
}

std::optional<std::string> FromBase64(std::string_view text) {
    std::string digits(text);
    std::erase_if(digits, [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });
    const std::size_t paddingStart = std::min(digits.find('='), digits.size());
    const std::size_t padding = digits.size() - paddingStart;
    if (digits.size() % 4 != 0 || padding > 2 || digits.find_first_not_of('=', paddingStart) != std::string::npos) {
        return std::nullopt;
    }
    std::string bytes(digits.size() / 4 * 3, '\0');
    if (EVP_DecodeBlock(Output(bytes), Input(digits), Length(digits)) != Length(bytes)) return std::nullopt;
    // EVP_DecodeBlock counts each padding sign as a decoded zero byte: "TQ==" gives 3 bytes, of
    // which 1 is kept.
    bytes.resize(bytes.size() - padding);
    return bytes;
}

std::string NewGuid() {
    std::string bytes(16, '\0');
    Require(RAND_bytes(Output(bytes), Length(bytes)), "random numbers");
    bytes[6] = static_cast<char>((bytes[6] & 0x0F) | 0x40);  // the version
    bytes[8] = static_cast<char>((bytes[8] & 0x3F) | 0x80);  // the variant
    const std::string digits = ToHex(bytes);
    std::string text;
    text.reserve(digits.size() + 4);
    std::size_t from = 0;
    // Positions in the 32 digits, giving groups of 8, 4, 4, 4 and 12; the version digit from byte
    // 6 opens the third group.
    for (const std::size_t hyphen : {8, 12, 16, 20}) {
        text.append(digits, from, hyphen - from).push_back('-');
        from = hyphen;
    }
    text.append(digits, from);
    return text;
}

bool IsVersion4Guid(std::string_view text) {
    constexpr std::string_view kShape = "xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx";
    // The whole text must match, length included. Taking c as unsigned keeps isxdigit defined for
    // bytes above 127.
    return std::ranges::equal(text, kShape, [](unsigned char c, char wanted) {
        if (wanted == 'x') return std::isxdigit(c) != 0;
        return wanted == 'y' ? std::string_view("89ABab").find(static_cast<char>(c)) != std::string_view::npos
                             : c == static_cast<unsigned char>(wanted);
    });
}

// A context is set up for one direction, so each direction has its own; copies of a cipher share
// the pair.
struct PassPhraseCipher::Keys {
    Context encrypting;
    Context decrypting;
};

PassPhraseCipher::PassPhraseCipher(std::string_view passPhrase) {
    const std::string key = Md5(passPhrase);
    keys = std::make_shared<Keys>(Keys{KeyedContext(key, true), KeyedContext(key, false)});
}

std::string PassPhraseCipher::Encrypt(std::string_view plain) const {
    return ToBase64(ApplyCipher(keys->encrypting, plain).value());
}

std::optional<std::string> PassPhraseCipher::Decrypt(std::string_view base64) const {
    const std::optional<std::string> bytes = FromBase64(base64);
    return bytes ? ApplyCipher(keys->decrypting, *bytes) : std::nullopt;
}

}  // namespace engine
