/*
 * Turns text into an enciphered Base64 record and back, under a key derived from a password.
 * EncodeRecord writes the text as Base64, pads it, enciphers it block by block in CBC mode, and
 * encodes salt, IV and ciphertext as Base64 again; DecodeRecord undoes these steps in reverse.
 * Salt and IV are drawn anew for each record and stand at its front, so the password is all that a
 * reader must bring.
 */
#include "platform/storage/RecordCipher.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <algorithm>

#include "engine/scene/Log.h"
#include "platform/storage/Rijndael256.h"

namespace platform {
namespace {

using engine::Fail;
using Block = Rijndael256::Block;

constexpr size_t BlockSize = Rijndael256::BlockSize;
// Part of the record format: another count derives another key, and existing records could no
// longer be read.
constexpr int KeyIterations = 1000;

const unsigned char* BytesOf(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

std::string ToBase64(std::string_view bytes) {
    // For 4 bytes this makes room for 9 characters: two groups of four and the terminator, which
    // the resize then cuts off.
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');  // OpenSSL writes a terminator too
    text.resize(EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()), BytesOf(bytes), int(bytes.size())));
    return text;
}

std::string FromBase64(std::string_view text) {
    std::string bytes(text.size(), '\0');
    const int size = EVP_DecodeBlock(reinterpret_cast<unsigned char*>(bytes.data()), BytesOf(text), int(text.size()));
    // OpenSSL counts a zero byte for each "=" of the padding.
    const auto padding = std::ranges::count(text, '=');
    // "QQ==" decodes to a size of 3, less 2 for padding, so 1 byte stays. OpenSSL's -1 for
    // malformed text is below any padding count, and fails here as well.
    if (padding > 2 || size < padding) Fail("it is not Base64");
    bytes.resize(size - padding);
    return bytes;
}

Block RandomBlock() {
    Block block;
    if (RAND_bytes(block.data(), BlockSize) != 1) Fail("the system has no random bytes to give");
    return block;
}

Block BlockAt(std::string_view bytes, size_t offset) {
    Block block;
    std::copy_n(BytesOf(bytes) + offset, BlockSize, block.begin());
    return block;
}

Block Xor(Block a, const Block& b) {
    std::ranges::transform(a, b, a.begin(), std::bit_xor<std::uint8_t>());
    return a;
}

void Append(std::string& bytes, const Block& block) {
    bytes.append(block.begin(), block.end());
}

Rijndael256 CipherFor(std::string_view password, const Block& salt) {
    Block key;
    if (!PKCS5_PBKDF2_HMAC_SHA1(password.data(), int(password.size()), salt.data(), BlockSize, KeyIterations, BlockSize,
                                key.data())) {
        Fail("the key cannot be derived");
    }
    return Rijndael256(key);
}

// `plain` must not be empty; DecodeRecord sees to that by asking for a block after the header. If
// the last byte is 3, the last three bytes must all be 3.
void RemovePadding(std::string& plain) {
    const size_t padding = static_cast<unsigned char>(plain.back());
    if (padding == 0 || padding > BlockSize || !plain.ends_with(std::string(padding, plain.back()))) {
        Fail("it is damaged, or was saved under another password");
    }
    plain.resize(plain.size() - padding);
}

}  // namespace

std::string EncodeRecord(std::string_view text, std::string_view password) {
    std::string plain = ToBase64(text);
    // From 1 to BlockSize, never 0: text that fills its blocks exactly gets a whole block more, so
    // the last byte can always be read as the padding's length.
    const size_t padding = BlockSize - plain.size() % BlockSize;
    plain.append(padding, static_cast<char>(padding));

    const Block salt = RandomBlock();
    const Rijndael256 cipher = CipherFor(password, salt);
    Block chain = RandomBlock();
    std::string bytes;
    Append(bytes, salt);
    Append(bytes, chain);
    for (size_t offset = 0; offset < plain.size(); offset += BlockSize) {
        // Each block is mixed with the ciphertext before it, the first with the IV, so equal
        // blocks of text come out different.
        chain = cipher.Encrypt(Xor(BlockAt(plain, offset), chain));
        Append(bytes, chain);
    }
    return ToBase64(bytes);
}

std::string DecodeRecord(std::string_view record, std::string_view password) {
    constexpr size_t headerSize = 2 * BlockSize;  // the salt and the IV
    const std::string bytes = FromBase64(record);
    // Whole blocks only, which keeps every BlockAt below within the bytes.
    if (bytes.size() <= headerSize || bytes.size() % BlockSize != 0) Fail("it is cut short");

    const Rijndael256 cipher = CipherFor(password, BlockAt(bytes, 0));
    std::string plain;
    for (size_t offset = headerSize; offset < bytes.size(); offset += BlockSize) {
        // For the first block, the one before it is the IV.
        Append(plain, Xor(cipher.Decrypt(BlockAt(bytes, offset)), BlockAt(bytes, offset - BlockSize)));
    }
    RemovePadding(plain);
    return FromBase64(plain);
}

}  // namespace platform
