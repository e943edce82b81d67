/*
 * Turns the record into a binary stream and back. Writing walks the members once and gathers
 * names, shapes, types, values and arrays in buffers of their own, which are then joined in the
 * stream's order. Reading goes in two stages: the whole stream is parsed into members by name and
 * arrays by id, and then each member takes its value, since a reference may come before its array.
 * A broken stream ends in a thrown `Malformed` and an empty result, while sound content that the
 * record has no place for only clears `whole`.
 */
#include "game/save/save_format.h"

#include <cstdint>
#include <map>
#include <set>
#include <variant>

namespace game {

namespace {

using Record = savedParametersScript2;

constexpr std::string_view className = "savedParametersScript2";
constexpr int majorVersion = 1;

// The format's codes, as far as this record needs them.
enum class Tag : std::uint8_t {
    Header = 0,
    Class = 5,
    String = 6,
    Reference = 9,
    Null = 10,
    End = 11,
    Library = 12,
    FewNulls = 13,
    ManyNulls = 14,
    Array = 15,
};
enum class Shape : std::uint8_t { Primitive = 0, String = 1, PrimitiveArray = 7 };
/// Those that this record holds are written; the others are read past, so that a record of a later or another
/// version of the game keeps what this one knows.
enum class Primitive : std::uint8_t {
    Boolean = 1,
    Byte = 2,
    Char = 3,
    Decimal = 5,
    Double = 6,
    Int16 = 7,
    Int32 = 8,
    Int64 = 9,
    SByte = 10,
    Single = 11,
    TimeSpan = 12,
    DateTime = 13,
    UInt16 = 14,
    UInt32 = 15,
    UInt64 = 16,
    String = 18,
};

struct Writer {
    std::string bytes;

    template <class Code>
    requires std::is_enum_v<Code>
    void put(Code value) { bytes += static_cast<char>(value); }
    // A string literal would land here, since a pointer turns into a `bool` more readily than into
    // a view; texts must come as `std::string_view`.
    void put(bool value) { bytes += static_cast<char>(value); }
    void put(int value) {
        // Lowest byte first: 258 becomes 2, 1, 0, 0. The cast to `unsigned` gives a negative
        // number its two's complement bytes, so -1 is four times 255.
        for (int shift = 0; shift < 32; shift += 8) bytes += static_cast<char>(static_cast<unsigned>(value) >> shift);
    }
    /// Its length comes first, seven bits a byte.
    void put(std::string_view text) {
        // The top bit of a byte says that more follow: 300 is written as 0xac 0x02, the low seven
        // bits 0x2c with the top bit set, then 300 >> 7 = 2.
        std::size_t length = text.size();
        for (; length >= 0x80; length >>= 7) bytes += static_cast<char>(length | 0x80);
        bytes += static_cast<char>(length);
        bytes += text;
    }
    template <class... Values>
    void putAll(Values... values) {
        (put(values), ...);
    }
};

template <class Member>
constexpr bool isList = !std::is_arithmetic_v<Member>;
// For a list, this is the type of its entries. Whatever is neither `bool` nor `Flags` counts as
// Int32, so a member of a new type needs a case of its own here.
template <class Member>
constexpr Primitive primitiveOf =
    std::is_same_v<Member, bool> || std::is_same_v<Member, Record::Flags> ? Primitive::Boolean : Primitive::Int32;

struct Malformed {};

void require(bool holds) {
    if (!holds) throw Malformed();
}

// Good for one stream: `rest` shrinks as it is read, and the maps fill up. Member names are views
// into the caller's bytes, which must outlive the reader; the decoded record holds copies.
class Reader {
public:
    explicit Reader(std::string_view bytes) : rest(bytes) {}

    DecodedSave readStream() {
        require(code<Tag>() == Tag::Header);
        rootId = number();
        number();  // The id of the headers, which only remote calls have.
        require(number() == majorVersion);
        require(number() == 0);
        for (Tag tag = nextTag(); tag != Tag::End; tag = nextTag()) {
            if (tag == Tag::Array) {
                readArray();
            } else if (tag == Tag::String) {
                number();
                text();
                // No member of the record is a text.
                whole = false;
            } else {
                require(tag == Tag::Class && !members);
                readClass();
            }
        }
        require(members.has_value());
        if (!rest.empty()) whole = false;

        DecodedSave decoded;
        std::set<int> used;
        // Only now are all arrays known: `encodeSave` puts them after the class that refers to
        // them.
        Record::forEachMember(decoded.record, [&](std::string_view name, auto& member) {
            if (const std::optional<int> array = assign(name, member)) used.insert(*array);
        });
        decoded.record.reloadValues();
        for (const auto& [id, array] : arrays)
            if (!used.contains(id)) whole = false;
        decoded.readWhole = whole;
        return decoded;
    }

private:
    struct ArrayId {
        int id;
    };
    /// A value of a type that the record has no member of.
    using Other = std::monostate;
    using Stored = std::variant<Other, bool, int, ArrayId>;

    // The one place where bytes are used up. Its check makes a stream that is cut short fail
    // instead of being read past its end.
    std::string_view take(std::size_t count) {
        require(count <= rest.size());
        const std::string_view taken = rest.substr(0, count);
        rest.remove_prefix(count);
        return taken;
    }
    template <class Code = std::uint8_t>
    Code code() {
        // Through `std::uint8_t`, as a plain `char` may be negative. An enum can come out with a
        // value that it does not name, so callers must check it or have a default.
        return static_cast<Code>(static_cast<std::uint8_t>(take(1)[0]));
    }
    int number() {
        unsigned value = 0;
        for (int shift = 0; shift < 32; shift += 8) value |= static_cast<unsigned>(code()) << shift;
        return static_cast<int>(value);
    }
    /// Each entry takes at least a byte, so no count can ask for more memory than the file's size allows.
    std::size_t count() {
        const int value = number();
        require(value >= 0 && static_cast<std::size_t>(value) <= rest.size());
        return static_cast<std::size_t>(value);
    }
    std::string_view text() {
        std::uint64_t length = 0;
        for (int shift = 0;; shift += 7) {
            // Shifts of 0 to 28 pass, so a length has at most five bytes, or 35 bits, which 64
            // hold without loss.
            require(shift < 32);
            const std::uint8_t part = code();
            length |= static_cast<std::uint64_t>(part & 0x7f) << shift;
            if (part < 0x80) return take(length);
        }
    }
    Primitive primitive() {
        const auto type = code<Primitive>();
        // The codes 4 and 17 lie within the range but name no type here, and `skip` would take
        // them for eight bytes.
        require(type >= Primitive::Boolean && type <= Primitive::String && type != Primitive{4} &&
                type != Primitive{17});
        return type;
    }
    void skip(Primitive type) {
        switch (type) {
            case Primitive::Boolean:
            case Primitive::Byte:
            case Primitive::SByte: take(1); break;
            case Primitive::Int16:
            case Primitive::UInt16: take(2); break;
            case Primitive::Int32:
            case Primitive::UInt32:
            case Primitive::Single: take(4); break;
            case Primitive::Char: {
                // One letter in UTF-8: its first byte tells how many follow.
                const std::uint8_t lead = code();
                require(lead < 0x80 || (lead >= 0xc0 && lead < 0xf8));
                // A lead byte of 0xe2, for example, is followed by two more.
                take(lead < 0x80 ? 0 : lead < 0xe0 ? 1 : lead < 0xf0 ? 2 : 3);
                break;
            }
            case Primitive::Decimal:
            case Primitive::String: text(); break;
            default: take(8); break;
        }
    }
    Stored value(Primitive type) {
        if (type == Primitive::Boolean) return code() != 0;
        if (type == Primitive::Int32) return number();
        // `Other` is stored under the member's name all the same. If the record has a member of
        // that name, `assign` finds the wrong type and the stream is refused.
        skip(type);
        whole = false;
        return Other();
    }
    /// A library may be declared before any record; its name does not matter.
    Tag nextTag() {
        Tag tag = code<Tag>();
        for (; tag == Tag::Library; tag = code<Tag>()) {
            number();
            text();
        }
        return tag;
    }

    ArrayId readArray() {
        const int id = number();
        require(!arrays.contains(id));
        const std::size_t length = count();
        const Primitive type = primitive();
        if (type == Primitive::Boolean) {
            // `auto&&`, because a `std::vector<bool>` hands out temporary proxies that `auto&`
            // cannot bind to.
            for (auto&& flag : arrays[id].emplace<Record::Flags>(length)) flag = code() != 0;
        } else if (type == Primitive::Int32) {
            for (int& entry : arrays[id].emplace<Record::Numbers>(length)) entry = number();
        } else {
            // The entries are dropped but the id stays taken. `whole` needs no change here: no
            // member can take this array, so `readStream` finds it unused.
            arrays[id].emplace<Other>();
            for (std::size_t entry = 0; entry < length; ++entry) skip(type);
        }
        return {id};
    }

    void readClass() {
        struct Declared {
            std::string_view name;
            Shape shape;
            Primitive type = Primitive::Int32;
        };
        require(number() == rootId);
        require(text() == className);
        // Names, shapes and types each stand together for all members, so the loops below cannot
        // be merged.
        std::vector<Declared> declared(count());
        for (Declared& member : declared) member.name = text();
        for (Declared& member : declared) {
            member.shape = code<Shape>();
            require(member.shape == Shape::Primitive || member.shape == Shape::String ||
                    member.shape == Shape::PrimitiveArray);
        }
        // A text has no type byte; for an array the byte gives the type of its entries.
        for (Declared& member : declared)
            if (member.shape != Shape::String) member.type = primitive();
        number();  // The library.

        members.emplace();
        std::set<std::string_view> seen;
        for (const auto& [name, shape, type] : declared) {
            // The next save would lose a member that the record lacks, and the first of two of one name.
            if (!knownNames().contains(name) || !seen.insert(name).second) whole = false;
            // A null adds nothing to the map, so the member keeps its default.
            if (shape == Shape::Primitive) {
                (*members)[name] = value(type);
            } else if (const std::optional<Stored> stored = readObjectMember(shape)) {
                (*members)[name] = *stored;
            }
        }
    }

    /// An array or a text, written in place or referred to; empty for a null.
    std::optional<Stored> readObjectMember(Shape shape) {
        // One tag can stand for several nulls: after FewNulls with 3, this call uses one, and the
        // next two calls return empty without reading a tag.
        if (nullsLeft == 0) {
            switch (nextTag()) {
                case Tag::Reference: {
                    const int id = number();
                    if (shape == Shape::String) {
                        whole = false;
                        return Other();
                    }
                    // The array may still lie ahead, so `assign` looks the id up later.
                    return ArrayId{id};
                }
                case Tag::Array: require(shape == Shape::PrimitiveArray); return readArray();
                case Tag::String:
                    require(shape == Shape::String);
                    number();
                    text();
                    whole = false;
                    return Other();
                case Tag::Null: nullsLeft = 1; break;
                case Tag::FewNulls: nullsLeft = code(); break;
                case Tag::ManyNulls: nullsLeft = number(); break;
                default: break;
            }
        }
        // Also refuses a run of zero or fewer nulls, and the tags that fell through to `default`,
        // as both leave nothing to use up.
        require(nullsLeft > 0);
        --nullsLeft;
        return std::nullopt;
    }

    template <class Wanted, class Variant>
    static const Wanted& as(const Variant& value) {
        // Tested first, as `std::get` would throw `std::bad_variant_access`, which
        // `decodeSaveInFull` does not catch.
        require(std::holds_alternative<Wanted>(value));
        return std::get<Wanted>(value);
    }

    /// Gives the member its stored value, if any, and says which array that was.
    template <class Member>
    std::optional<int> assign(std::string_view name, Member& member) const {
        const auto stored = members->find(name);
        if (stored == members->end()) return std::nullopt;
        if constexpr (isList<Member>) {
            const int id = as<ArrayId>(stored->second).id;
            const auto array = arrays.find(id);
            require(array != arrays.end());
            member = as<Member>(array->second);
            return id;
        } else {
            member = as<Member>(stored->second);
            return std::nullopt;
        }
    }

    // Taken from `forEachMember` itself, so that a new member is known here without a second list
    // to keep.
    static const std::set<std::string_view>& knownNames() {
        static const std::set<std::string_view> names = [] {
            std::set<std::string_view> found;
            Record record;
            Record::forEachMember(record, [&](std::string_view name, auto&) { found.insert(name); });
            return found;
        }();
        return names;
    }

    std::string_view rest;
    bool whole = true;
    int rootId = 0;
    int nullsLeft = 0;
    std::optional<std::map<std::string_view, Stored>> members;
    std::map<int, std::variant<Record::Flags, Record::Numbers, Other>> arrays;
};

}  // namespace

std::string encodeSave(const Record& record, std::string_view libraryName) {
    constexpr int rootId = 1;
    constexpr int libraryId = 2;
    constexpr int noHeaders = -1;

    // The format keeps each of these together for all members.
    Writer names, shapes, types, values, arrays;
    int memberCount = 0;
    int arrayId = libraryId;
    Record::forEachMember(record, [&]<class Member>(std::string_view name, const Member& member) {
        ++memberCount;
        names.put(name);
        shapes.put(isList<Member> ? Shape::PrimitiveArray : Shape::Primitive);
        types.put(primitiveOf<Member>);
        if constexpr (isList<Member>) {
            // Ids go up before use: with 1 for the root and 2 for the library, the twelve cleared
            // lists get 3 to 14.
            values.putAll(Tag::Reference, ++arrayId);
            arrays.putAll(Tag::Array, arrayId, static_cast<int>(member.size()), primitiveOf<Member>);
            for (const typename Member::value_type entry : member) arrays.put(entry);
        } else {
            values.put(member);
        }
    });

    const std::string library = std::string(libraryName) + ", Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
    Writer file;
    file.putAll(Tag::Header, rootId, noHeaders, majorVersion, 0);
    file.putAll(Tag::Library, libraryId, std::string_view(library));
    // Joined only after the walk, as the member count comes before the names.
    file.putAll(Tag::Class, rootId, className, memberCount);
    file.bytes += names.bytes + shapes.bytes + types.bytes;
    file.put(libraryId);
    file.bytes += values.bytes + arrays.bytes;
    file.put(Tag::End);
    return file.bytes;
}

std::optional<DecodedSave> decodeSaveInFull(std::string_view bytes) {
    try {
        return Reader(bytes).readStream();
    } catch (const Malformed&) {
        return std::nullopt;
    }
}

// Drops `readWhole`; before saving over the bytes, `decodeSaveInFull` is the one to ask.
std::optional<Record> decodeSave(std::string_view bytes) {
    std::optional<DecodedSave> decoded = decodeSaveInFull(bytes);
    if (!decoded) return std::nullopt;
    return std::move(decoded->record);
}

}  // namespace game
