#pragma once

#include <array>
#include <cstdint>

namespace platform {

/// The Rijndael block cipher with 256-bit blocks and keys. AES is its 128-bit-block variant, the only one in OpenSSL.
class Rijndael256 {
public:
    static constexpr int BlockSize = 32;  ///< bytes
    using Block = std::array<std::uint8_t, BlockSize>;

    explicit Rijndael256(const Block& key);

    Block Encrypt(Block block) const;
    Block Decrypt(Block block) const;

private:
    static constexpr int Rounds = 14;

    std::array<Block, Rounds + 1> _roundKeys;
};

}  // namespace platform
