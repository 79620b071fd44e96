/*
 * Turns a list of samples into the bytes of a ghost file and back. Both ways run through
 * TransferFile: a Stream built without bytes appends each item, while one built with bytes
 * compares it and fails on the first difference. The list comes first, then an array of
 * references, then the samples, then a position and a rotation for each. Because one walk serves
 * both ways, a change to the layout also shuts out the files written before it.
 */
#include "game/ghost/GhostFile.h"

#include <bit>
#include <cmath>
#include <cstdint>

#include "engine/scene/Log.h"
#include "platform/storage/Files.h"

namespace KQ {
using namespace engine;

namespace {

// Written out and compared letter by letter, so another spelling would make DecodeGhost refuse
// existing files.
constexpr std::string_view Library = "Dustline, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";

enum Record : std::uint8_t {
    Header = 0,
    ClassWithId = 1,
    SystemClass = 4,
    Class = 5,
    Array = 7,
    Reference = 9,
    End = 11,
    LibraryName = 12,
};
enum MemberKind : std::uint8_t { Primitive = 0, OfClass = 4 };
enum PrimitiveType : std::uint8_t { Int32 = 8, Single = 11 };

constexpr int ListId = 1;
constexpr int LibraryId = 2;
constexpr int ArrayId = 3;
constexpr int FirstShotId = 4;

/// Writes the layout, or checks the bytes against it and takes the values out. The layout is thus described only once.
class Stream {
public:
    explicit Stream(std::string_view space) : _space(space) {}
    Stream(std::string_view space, std::string_view bytes) : _space(space), _bytes(bytes), _isReading(true) {}

    std::string Qualified(std::string_view className) const { return std::string(_space).append(className); }

    void Byte(std::uint8_t expected) {
        if (Transfer(expected) != expected) Fail("byte {} is not of a ghost file", _position - 1);
    }
    void Int(std::int32_t expected) {
        if (Transfer(expected) != expected) Fail("the number before byte {} is not of a ghost file", _position);
    }
    void Text(std::string_view text) {
        size_t length = text.size();
        // Seven bits a byte, lowest first, with the top bit set while more follow: a length of 200
        // becomes 0xC8, 0x01.
        for (; length >= 0x80; length >>= 7) Byte(0x80 | (length & 0x7f));
        Byte(length);
        for (const char letter : text) Byte(letter);
    }
    void Texts(std::initializer_list<std::string_view> texts) {
        Int(texts.size());
        for (const std::string_view text : texts) Text(text);
    }

    void Value(float& value) {
        // Moves the float as its 32 bits, so that it comes back exactly.
        value = std::bit_cast<float>(Transfer(std::bit_cast<std::int32_t>(value)));
        if (_isReading && !std::isfinite(value)) Fail("the value before byte {} is no number", _position);
    }
    /// Sizes the list, if the file is long enough to hold it.
    int Count(std::vector<GhostShot>& shots) {
        // Counted from a sample after the first: 5 bytes for its reference in the array, 23 for
        // the sample, 21 for the position and 25 for the rotation.
        constexpr size_t LeastBytesPerShot = 74;
        const std::int32_t count = Transfer(static_cast<std::int32_t>(shots.size()));
        // Tested before the resize, so that a damaged count cannot ask for a huge allocation: 7400
        // bytes allow at most 100 samples. The negative test comes first because the product is
        // unsigned.
        if (_isReading && (count < 0 || count * LeastBytesPerShot > _bytes.size()))
            Fail("it cannot hold {} samples", count);
        shots.resize(count);
        return count;
    }

    bool IsAtEnd() const { return _position == _bytes.size(); }
    const std::string& Bytes() const { return _bytes; }

private:
    /// Least significant byte first.
    template <class T>
    T Transfer(T value) {
        std::uint32_t bits = 0;
        for (size_t i = 0; i < sizeof(T); ++i, ++_position) {
            // When writing, the byte is appended and then read back below, so the value returned
            // equals the one given and the caller's checks pass.
            if (!_isReading) _bytes.push_back(static_cast<char>(static_cast<std::uint32_t>(value) >> 8 * i));
            // Fail must not return here, as the next line reads at _position.
            if (IsAtEnd()) Fail("it is cut short");
            bits |= std::uint32_t{static_cast<std::uint8_t>(_bytes[_position])} << 8 * i;
        }
        return static_cast<T>(bits);
    }

    std::string_view _space;
    std::string _bytes;
    size_t _position = 0;
    bool _isReading = false;
};

void Refer(Stream& stream, int id) {
    stream.Byte(Reference);
    stream.Int(id);
}

void TypeName(Stream& stream, std::string_view name) {
    stream.Text(stream.Qualified(name));
    stream.Int(LibraryId);
}

/// The first object of a class describes it; later ones name the first. Returns whether this is the first.
bool BeginObject(Stream& stream, int id, int firstId) {
    stream.Byte(id == firstId ? Class : ClassWithId);
    stream.Int(id);
    if (id != firstId) stream.Int(firstId);
    return id == firstId;
}

void DescribeFloats(Stream& stream, std::string_view className, std::initializer_list<std::string_view> members) {
    stream.Text(stream.Qualified(className));
    stream.Texts(members);
    // All kinds stand before all types, so the two loops cannot be merged.
    for (size_t i = 0; i < members.size(); ++i) stream.Byte(Primitive);
    for (size_t i = 0; i < members.size(); ++i) stream.Byte(Single);
    stream.Int(LibraryId);
}

void DescribeShot(Stream& stream) {
    stream.Text(stream.Qualified("GhostShot"));
    stream.Texts({"timeMark", "_posMark", "_rotMark"});
    for (const MemberKind kind : {Primitive, OfClass, OfClass}) stream.Byte(kind);
    // Further details follow in member order: a primitive type for timeMark, a class name for each
    // of the other two.
    stream.Byte(Single);
    TypeName(stream, "WB_Vector3");
    TypeName(stream, "WB_Quaternion");
    stream.Int(LibraryId);
}

int TransferList(Stream& stream, std::vector<GhostShot>& shots) {
    stream.Byte(SystemClass);
    stream.Int(ListId);
    stream.Text(fmt::format("System.Collections.Generic.List`1[[{}, {}]]", stream.Qualified("GhostShot"), Library));
    stream.Texts({"_items", "_size", "_version"});
    for (const MemberKind kind : {OfClass, Primitive, Primitive}) stream.Byte(kind);
    TypeName(stream, "GhostShot[]");
    stream.Byte(Int32);
    stream.Byte(Int32);
    // The values of _items, _size and _version follow in that order.
    Refer(stream, ArrayId);
    const int count = stream.Count(shots);
    stream.Int(0);

    stream.Byte(Array);
    stream.Int(ArrayId);
    stream.Byte(0);  // of one dimension, counted from 0
    stream.Int(1);
    // Must equal the size read above, so an array with spare room at its end is refused.
    stream.Int(count);
    stream.Byte(OfClass);
    TypeName(stream, "GhostShot");
    for (int i = 0; i < count; ++i) Refer(stream, FirstShotId + i);
    return count;
}

void TransferFile(Stream& stream, std::vector<GhostShot>& shots) {
    stream.Byte(Header);
    for (const int field : {ListId, -1, 1, 0}) stream.Int(field);  // root, no header array, version 1.0
    stream.Byte(LibraryName);
    stream.Int(LibraryId);
    stream.Text(Library);

    const int count = TransferList(stream, shots);
    // Ids after the samples go in pairs, a position and then its rotation: of 3 samples, with ids
    // 4 to 6, the last has 11 and 12.
    const auto positionId = [count](int shot) { return FirstShotId + count + 2 * shot; };
    for (int i = 0; i < count; ++i) {
        if (BeginObject(stream, FirstShotId + i, FirstShotId)) DescribeShot(stream);
        stream.Value(shots[i].timeMark);
        Refer(stream, positionId(i));
        Refer(stream, positionId(i) + 1);
    }
    // A second pass, since the layout puts all samples before the first position.
    for (int i = 0; i < count; ++i) {
        Vec3& p = shots[i].posMark;
        if (BeginObject(stream, positionId(i), positionId(0))) DescribeFloats(stream, "WB_Vector3", {"x", "y", "z"});
        for (float* value : {&p.x, &p.y, &p.z}) stream.Value(*value);

        Quat& q = shots[i].rotMark;
        if (BeginObject(stream, positionId(i) + 1, positionId(0) + 1))
            DescribeFloats(stream, "WB_Quaternion", {"w", "x", "y", "z"});
        // Here w comes first, in the order described above.
        for (float* value : {&q.w, &q.x, &q.y, &q.z}) stream.Value(*value);
    }
    stream.Byte(End);
}

}  // namespace

std::string EncodeGhost(const std::vector<GhostShot>& shots, std::string_view space) {
    Stream stream(space);
    // A copy, because the shared walk assigns to each value even when writing.
    std::vector<GhostShot> written = shots;
    TransferFile(stream, written);
    return stream.Bytes();
}

std::vector<GhostShot> DecodeGhost(std::string_view bytes, std::string_view space) {
    Stream stream(space, bytes);
    std::vector<GhostShot> shots;
    TransferFile(stream, shots);
    // TransferFile stops at the End record, so bytes behind it would otherwise pass unnoticed.
    if (!stream.IsAtEnd()) Fail("it goes on after its end");
    return shots;
}

std::vector<GhostShot> LoadGhost(const std::string& path, std::string_view space) {
    try {
        const std::optional<std::string> bytes = platform::ReadFile(path);
        if (bytes) return DecodeGhost(*bytes, space);
    } catch (const std::exception& error) {
        Log::Warning("there is no ghost this time, because {} cannot be used: {}", path, error.what());
    }
    return {};
}

}  // namespace KQ
