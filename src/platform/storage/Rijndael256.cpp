/*
 * Enciphers and deciphers single 32-byte blocks in fourteen rounds. The substitution tables are
 * computed from field arithmetic at compile time, and the constructor expands the key into fifteen
 * round keys that both directions only read. Encrypt substitutes and shifts, mixes and adds a key
 * in each round, and Decrypt undoes those steps from the last round key back to the first.
 */
#include "platform/storage/Rijndael256.h"

#include <algorithm>
#include <bit>

namespace platform {
namespace {

using Byte = std::uint8_t;
using Block = Rijndael256::Block;  // column by column
using Box = std::array<Byte, 256>;

constexpr int Rows = 4;
constexpr int Columns = Rijndael256::BlockSize / Rows;
using Column = std::array<Byte, Rows>;

// Rijndael's offsets for eight columns. The 0, 1, 2, 3 of AES would make another cipher, unable to
// read existing records.
constexpr std::array<int, Rows> RowShifts{0, 1, 3, 4};
constexpr Column Mix{2, 3, 1, 1};
// The inverse of Mix in the field: 2*14 ^ 3*9 ^ 1*13 ^ 1*11 is 28 ^ 27 ^ 13 ^ 11 = 1.
constexpr Column Unmix{14, 11, 13, 9};

/// In the field GF(2^8), modulo x^8 + x^4 + x^3 + x + 1.
constexpr Byte Multiply(Byte a, Byte b) {
    Byte product = 0;
    for (; b != 0; b >>= 1) {
        if (b & 1) product ^= a;
        // Doubles `a`, and reduces it when the top bit falls out: 0x80 becomes 0x1B.
        a = static_cast<Byte>(a << 1 ^ (a & 0x80 ? 0x1B : 0));
    }
    return product;
}

/// The inverse in the field, then the cipher's affine map.
constexpr Box Substitution = [] {
    constexpr Byte generator = 3, inverseOfGenerator = 0xF6, constant = 0x63;
    Box box{constant};
    Byte value = 1, inverse = 1;
    // The powers of 3 pass through all 255 non-zero values, while `inverse` stays the inverse of
    // `value`. Zero has none, so box[0] keeps the bare constant. For 1 the rotations give 0x1F,
    // and 0x1F ^ 0x63 = 0x7C.
    do {
        box[value] = constant;
        for (int turn = 0; turn <= 4; ++turn) box[value] ^= std::rotl(inverse, turn);
        value = Multiply(value, generator);
        inverse = Multiply(inverse, inverseOfGenerator);
    } while (value != 1);
    return box;
}();

constexpr Box InverseSubstitution = [] {
    Box box{};
    for (size_t value = 0; value < box.size(); ++value) box[Substitution[value]] = static_cast<Byte>(value);
    return box;
}();

Block AddKey(Block block, const Block& key) {
    std::ranges::transform(block, key, block.begin(), std::bit_xor<Byte>());
    return block;
}

/// SubBytes and ShiftRows in one, since they commute. `direction` is 1, or -1 to undo the shift.
Block SubstituteAndShift(const Block& block, const Box& box, int direction) {
    Block result;
    for (int column = 0; column < Columns; ++column) {
        for (int row = 0; row < Rows; ++row) {
            // Adding Columns keeps the dividend positive when undoing: column 0, row 1 reads from
            // (0 + 8 - 1) % 8 = 7.
            const int from = (column + Columns + direction * RowShifts[row]) % Columns;
            result[column * Rows + row] = box[block[from * Rows + row]];
        }
    }
    return result;
}

Block MixColumns(const Block& block, const Column& factors) {
    Block result{};
    for (int top = 0; top < Rijndael256::BlockSize; top += Rows) {
        for (int row = 0; row < Rows; ++row) {
            for (int k = 0; k < Rows; ++k) result[top + row] ^= Multiply(block[top + (row + k) % Rows], factors[k]);
        }
    }
    return result;
}

/// Key and block are equally long, so each round key follows from the one before.
Block NextRoundKey(Block key, Byte roundConstant) {
    for (int column = 0; column < Columns; ++column) {
        Column before;
        // Column 0 takes the last column of the old key, not yet overwritten; each later one takes
        // its neighbour, already renewed. The columns must therefore go in ascending order.
        std::copy_n(&key[(column + Columns - 1) % Columns * Rows], Rows, before.begin());
        if (column % (Columns / 2) == 0) {
            for (Byte& byte : before) byte = Substitution[byte];
        }
        if (column == 0) {
            std::ranges::rotate(before, before.begin() + 1);
            before[0] ^= roundConstant;
        }
        for (int row = 0; row < Rows; ++row) key[column * Rows + row] ^= before[row];
    }
    return key;
}

}  // namespace

Rijndael256::Rijndael256(const Block& key) : _roundKeys{key} {
    Byte roundConstant = 1;
    for (int round = 1; round <= Rounds; ++round) {
        _roundKeys[round] = NextRoundKey(_roundKeys[round - 1], roundConstant);
        // Doubling in the field: 1, 2, 4 up to 128, then 0x1B for the ninth round.
        roundConstant = Multiply(roundConstant, 2);
    }
}

Block Rijndael256::Encrypt(Block block) const {
    block = AddKey(block, _roundKeys[0]);
    for (int round = 1; round <= Rounds; ++round) {
        block = SubstituteAndShift(block, Substitution, 1);
        // The last round has no mixing, and Decrypt skips it for the same round.
        if (round < Rounds) block = MixColumns(block, Mix);
        block = AddKey(block, _roundKeys[round]);
    }
    return block;
}

Block Rijndael256::Decrypt(Block block) const {
    for (int round = Rounds; round >= 1; --round) {
        // The key comes off before Unmix, because Encrypt added it after mixing.
        block = AddKey(block, _roundKeys[round]);
        if (round < Rounds) block = MixColumns(block, Unmix);
        block = SubstituteAndShift(block, InverseSubstitution, -1);
    }
    return AddKey(block, _roundKeys[0]);
}

}  // namespace platform
