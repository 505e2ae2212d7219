/*
 * Turns a serialized stream into a Graph in two passes. The first walks the records front to back
 * and files instances, strings and arrays by object id, leaving each non-primitive member as an
 * id, because a reference may come before the record it names. The second starts from the root id
 * in the header and follows those ids, copying strings, arrays and nested objects into the result.
 * Both passes report bad input by throwing, which ReadMessage turns into an Error.
 */
#include "platform/nrbf/reader.h"

#include <exception>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/nrbf/records.h"

namespace platform::nrbf {
namespace {

// Far above what a save record needs, far below what would hurt to allocate.
constexpr std::size_t kMaxMembers = 256;
constexpr std::size_t kMaxStringBytes = 1 << 16;
// At 4 bytes an item this allows 4 MiB of array data in one record.
constexpr std::size_t kMaxArrayLength = 1 << 20;
constexpr std::size_t kMaxObjects = 1 << 16;
// Members may share one array or string; this bounds what sharing can multiply.
constexpr std::size_t kMaxResolvedBytes = 1 << 24;

// Thrown from any depth of the reader and caught in ReadMessage. It does not derive from
// std::exception, so it needs a catch clause of its own there.
struct Malformed {
  std::string message;
};

// Decodes each sequence to its code point, since a well-shaped sequence can still be forbidden. C3
// A9 gives 0xE9 and passes; C0 80 gives 0, below the 0x80 that two bytes must reach, and fails.
// Empty text passes.
bool IsUtf8(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size()) {
    const auto lead = static_cast<std::uint8_t>(text[i]);
    std::size_t length = 1;
    std::uint32_t point = lead;
    std::uint32_t smallest = 0;
    if (lead >= 0x80) {
      if ((lead & 0xE0) == 0xC0) {
        length = 2, point = lead & 0x1F, smallest = 0x80;
      } else if ((lead & 0xF0) == 0xE0) {
        length = 3, point = lead & 0x0F, smallest = 0x800;
      } else if ((lead & 0xF8) == 0xF0) {
        length = 4, point = lead & 0x07, smallest = 0x10000;
      } else {
        // A continuation byte (0x80 to 0xBF) or anything from 0xF8 up cannot start a sequence.
        return false;
      }
      // Must come before the loop below, which indexes up to length - 1 bytes past the lead.
      if (text.size() - i < length) return false;
      for (std::size_t k = 1; k < length; ++k) {
        const auto next = static_cast<std::uint8_t>(text[i + k]);
        if ((next & 0xC0) != 0x80) return false;
        point = (point << 6) | (next & 0x3F);
      }
      // Overlong forms, surrogates and points past Unicode's end are not UTF-8.
      if (point < smallest || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF)) return false;
    }
    i += length;
  }
  return true;
}

// A type of its own, so that RawValue can tell an object id from a 32-bit integer member.
struct Reference {
  std::int32_t id;
};
// Primitives are read in place; everything else is an object id, resolved at the end.
using RawValue = std::variant<Value, Reference>;

// Instances of one class share the metadata through the pointer, and a ClassWithId record takes
// over the library of the class it refers to.
struct KnownClass {
  std::shared_ptr<const ClassMetadata> metadata;
  std::optional<std::int32_t> library;  // none for a runtime class
};

// The values run parallel to the metadata's memberNames and memberTypes: index i means the same
// member in all three.
struct ClassRecord {
  KnownClass type;
  std::vector<RawValue> values;
};

using Entry = std::variant<ClassRecord, std::string, Int32Array>;

// Good for one stream: offset_ only moves forward and the tables are not cleared. It keeps a view
// of the bytes, so they must outlive it.
class StreamReader {
 public:
  explicit StreamReader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

  Message Run() {
    const std::int32_t rootId = ReadHeader();
    while (ReadRecord()) {
    }
    // Resolving reads no more bytes, so offset_ still stands just past the message end record.
    return {Resolve(rootId), offset_};
  }

 private:
  // The offset is where reading stands now, so a bad code byte taken from position 17 is reported
  // at byte 18. As this does not return, functions whose last statement calls it need no return
  // value after it.
  [[noreturn]] void Fail(std::string_view what) const {
    throw Malformed{"at byte " + std::to_string(offset_) + ": " + std::string(what)};
  }
  // Found while linking objects, after all bytes were read.
  [[noreturn]] static void Invalid(std::string_view what) { throw Malformed{std::string(what)}; }

  // Cannot wrap below zero, because offset_ advances only after Need has found enough bytes.
  std::size_t Left() const { return bytes_.size() - offset_; }
  void Need(std::size_t count, std::string_view what) const {
    // Compares with what is left instead of adding count to offset_, so a huge count cannot
    // overflow the test.
    if (count > Left()) Fail("stream ends inside " + std::string(what));
  }

  std::uint8_t Byte(std::string_view what) {
    Need(1, what);
    return bytes_[offset_++];
  }
  // The bytes 01 02 00 00 give 1 + (2 << 8) = 513, whatever the byte order of the machine.
  std::uint64_t LittleEndian(std::size_t count, std::string_view what) {
    Need(count, what);
    std::uint64_t value = 0;
    for (std::size_t i = 0; i < count; ++i) value |= std::uint64_t{bytes_[offset_ + i]} << (8 * i);
    offset_ += count;
    return value;
  }
  std::int32_t Int32(std::string_view what) { return static_cast<std::int32_t>(LittleEndian(4, what)); }
  std::int64_t Int64(std::string_view what) { return static_cast<std::int64_t>(LittleEndian(8, what)); }

  std::string String(std::string_view what) {
    // At most five 7-bit groups, low group first.
    std::uint64_t length = 0;
    // The bytes AC 02 give 0x2C + (2 << 7) = 300. A sixth group would need shift 35 and is
    // refused. The fifth can carry bits beyond 32, which is why length is 64 bits wide until it
    // has passed the limit below.
    for (int shift = 0;; shift += 7) {
      if (shift > 28) Fail("length prefix of " + std::string(what) + " runs past five bytes");
      const std::uint8_t group = Byte(what);
      length |= std::uint64_t{group & 0x7Fu} << shift;
      if (!(group & 0x80)) break;
    }
    if (length > kMaxStringBytes)
      Fail(std::string(what) + " of " + std::to_string(length) + " bytes is longer than allowed");
    Need(length, what);
    std::string text(reinterpret_cast<const char*>(bytes_.data() + offset_), length);
    offset_ += length;
    if (!IsUtf8(text)) Fail(std::string(what) + " is not UTF-8");
    return text;
  }

  std::int32_t ReadHeader() {
    if (Byte("header") != static_cast<std::uint8_t>(RecordType::SerializedStreamHeader))
      Fail("not a serialization stream");
    const std::int32_t rootId = Int32("header");
    const std::int32_t headerId = Int32("header");
    const std::int32_t major = Int32("header");
    const std::int32_t minor = Int32("header");
    if (headerId != kHeaderId || major != kMajorVersion || minor != kMinorVersion)
      Fail("unsupported stream header");
    return rootId;
  }

  // False at the message end.
  bool ReadRecord() {
    const std::uint8_t code = Byte("record type");
    // Only records that may stand on their own are listed. One that belongs inside a member list,
    // such as a MemberReference, or a second header ends in the default case.
    switch (static_cast<RecordType>(code)) {
      case RecordType::BinaryLibrary: ReadLibrary(); return true;
      case RecordType::ClassWithMembersAndTypes: ReadClassWithMetadata(true); return true;
      case RecordType::SystemClassWithMembersAndTypes: ReadClassWithMetadata(false); return true;
      case RecordType::ClassWithId: ReadClassWithId(); return true;
      case RecordType::ArraySinglePrimitive: ReadArray(); return true;
      case RecordType::MessageEnd: return false;
      default: Fail("unexpected record type " + std::to_string(code));
    }
  }

  void ReadLibrary() {
    const std::int32_t id = Int32("library id");
    std::string name = String("library name");
    // A Graph has room for a single library name.
    if (library_) Fail("more than one library");
    library_.emplace(id, std::move(name));
  }

  void ReadClassWithMetadata(bool withLibrary) {
    const std::int32_t id = Int32("object id");
    auto metadata = std::make_shared<ClassMetadata>();
    metadata->name = String("class name");
    const std::int32_t count = Int32("member count");
    if (count < 0 || static_cast<std::size_t>(count) > kMaxMembers)
      Fail("member count " + std::to_string(count) + " out of range");
    const auto members = static_cast<std::size_t>(count);
    // Each member takes at least a name length and a type byte.
    Need(2 * members, "member list");
    metadata->memberNames.reserve(members);
    metadata->memberTypes.reserve(members);
    // The stream groups the list by kind: every name, then every type byte, then the additional
    // info of those types that have some. One combined loop would read the wrong bytes.
    for (std::size_t i = 0; i < members; ++i) metadata->memberNames.push_back(String("member name"));
    for (std::size_t i = 0; i < members; ++i) metadata->memberTypes.push_back({ReadBinaryType(), {}, {}});
    for (MemberType& type : metadata->memberTypes) ReadAdditionalInfo(type);

    KnownClass known{std::move(metadata), std::nullopt};
    if (withLibrary) {
      const std::int32_t library = Int32("library id");
      // The library record has to come before the classes that name it. This check also guarantees
      // that library_ is set whenever a class carries a library id, which Resolve relies on.
      if (!library_ || library_->first != library) Fail("unknown library " + std::to_string(library));
      known.library = library;
    }
    // Filed under the id of the object that carries it, which is the id later ClassWithId records
    // give as their metadata id.
    if (!classes_.emplace(id, known).second) Fail("class metadata " + std::to_string(id) + " defined twice");
    ReadValues(id, known);
  }

  void ReadClassWithId() {
    const std::int32_t id = Int32("object id");
    const std::int32_t metadataId = Int32("metadata id");
    // Unlike an object reference, a metadata id must point backwards: without the member types the
    // values that follow could not be read at all.
    const auto known = classes_.find(metadataId);
    if (known == classes_.end()) Fail("unknown class metadata " + std::to_string(metadataId));
    ReadValues(id, known->second);
  }

  BinaryType ReadBinaryType() {
    const std::uint8_t code = Byte("member type");
    const auto type = static_cast<BinaryType>(code);
    // The cast accepts any byte, so the switch does the checking. Past this point a BinaryType is
    // one of these four, and later switches need no default.
    switch (type) {
      case BinaryType::Primitive:
      case BinaryType::String:
      case BinaryType::SystemClass:
      case BinaryType::PrimitiveArray: return type;
    }
    Fail("unsupported member type " + std::to_string(code));
  }

  PrimitiveType ReadPrimitiveType() {
    const std::uint8_t code = Byte("primitive type");
    const auto type = static_cast<PrimitiveType>(code);
    switch (type) {
      case PrimitiveType::Boolean:
      case PrimitiveType::Int32:
      case PrimitiveType::Int64: return type;
    }
    Fail("unsupported primitive type " + std::to_string(code));
  }

  void ReadAdditionalInfo(MemberType& type) {
    switch (type.binary) {
      case BinaryType::Primitive: type.primitive = ReadPrimitiveType(); break;
      case BinaryType::PrimitiveArray:
        type.primitive = ReadPrimitiveType();
        if (type.primitive != PrimitiveType::Int32) Fail("only arrays of 32-bit integers are supported");
        break;
      case BinaryType::SystemClass: type.className = String("class name"); break;
      case BinaryType::String: break;
    }
  }

  // Reads one value per member type, in order, since the values carry no names. The instance is
  // filed after its members, so an inline string that uses its owner's id makes the owner fail as
  // defined twice.
  void ReadValues(std::int32_t id, const KnownClass& known) {
    ClassRecord record{known, {}};
    record.values.reserve(known.metadata->memberTypes.size());
    for (const MemberType& type : known.metadata->memberTypes) record.values.push_back(ReadValue(type));
    Define(id, std::move(record));
  }

  RawValue ReadValue(const MemberType& type) {
    if (type.binary == BinaryType::Primitive) {
      switch (type.primitive) {
        case PrimitiveType::Boolean: {
          const std::uint8_t flag = Byte("boolean");
          if (flag > 1) Fail("boolean value " + std::to_string(flag));
          return Value{flag == 1};
        }
        case PrimitiveType::Int32: return Value{Int32("32-bit integer")};
        case PrimitiveType::Int64: return Value{Int64("64-bit integer")};
      }
    }
    // Members that are not primitive begin with a record code of their own.
    const std::uint8_t code = Byte("member value");
    const auto record = static_cast<RecordType>(code);
    // The target may not have been read yet, so its kind is checked later, in ResolveValue.
    if (record == RecordType::MemberReference) return Reference{Int32("reference")};
    if (record == RecordType::BinaryObjectString && type.binary == BinaryType::String) {
      const std::int32_t id = Int32("object id");
      // An inline string is filed like any other object, so that later references can name it too.
      Define(id, String("string"));
      return Reference{id};
    }
    if (record == RecordType::ObjectNull) Fail("null values are not supported");
    Fail("unexpected record type " + std::to_string(code) + " for a member value");
  }

  void ReadArray() {
    const std::int32_t id = Int32("object id");
    const std::int32_t length = Int32("array length");
    if (length < 0 || static_cast<std::size_t>(length) > kMaxArrayLength)
      Fail("array length " + std::to_string(length) + " out of range");
    if (ReadPrimitiveType() != PrimitiveType::Int32) Fail("only arrays of 32-bit integers are supported");
    // The length is at most kMaxArrayLength here, so the product cannot overflow. Testing it
    // before the vector is made keeps a short stream from claiming a large array.
    Need(4 * static_cast<std::size_t>(length), "array");
    Int32Array items(static_cast<std::size_t>(length));
    for (std::int32_t& item : items) item = Int32("array");
    Define(id, std::move(items));
  }

  // Instances, strings and arrays share one id space, and an id can be used once: emplace leaves
  // the first entry in place and the duplicate is an error.
  void Define(std::int32_t id, Entry entry) {
    if (objects_.size() >= kMaxObjects) Fail("more than " + std::to_string(kMaxObjects) + " objects");
    if (!objects_.emplace(id, std::move(entry)).second) Fail("object id " + std::to_string(id) + " defined twice");
  }

  template <class T>
  const T& EntryAt(std::int32_t id, std::string_view what, std::string_view expected) const {
    const auto found = objects_.find(id);
    if (found == objects_.end()) Invalid(std::string(what) + ": no object " + std::to_string(id));
    // Null when the id belongs to another kind of object, such as a string where an array is
    // expected.
    const T* entry = std::get_if<T>(&found->second);
    if (!entry) Invalid(std::string(what) + ": object " + std::to_string(id) + " is not " + std::string(expected));
    return *entry;
  }

  // Counts every copy, not every object. A full-length array costs 4 MiB, so four references to it
  // just reach the 16 MiB limit and a fifth fails. Callers charge before they copy.
  void Charge(std::size_t bytes) {
    resolved_ += bytes;
    if (resolved_ > kMaxResolvedBytes) Invalid("shared objects expand past the allowed size");
  }

  Graph Resolve(std::int32_t rootId) {
    const ClassRecord& root = EntryAt<ClassRecord>(rootId, "root", "a class instance");
    if (!root.type.library) Invalid("root object is of a runtime class, not of the library");
    return Graph{library_->second, ResolveObject(root, true)};
  }

  // Only the root is resolved with isRoot set, and ResolveValue refuses object members below it.
  // Nesting therefore stops one level down, and objects that refer to each other in a circle
  // cannot recurse without end.
  Object ResolveObject(const ClassRecord& record, bool isRoot) {
    const ClassMetadata& metadata = *record.type.metadata;
    Object object{metadata.name, {}};
    object.members.reserve(record.values.size());
    for (std::size_t i = 0; i < record.values.size(); ++i) {
      const std::string& name = metadata.memberNames[i];
      object.members.push_back({name, ResolveValue(metadata.memberTypes[i], record.values[i], isRoot, name)});
    }
    return object;
  }

  Value ResolveValue(const MemberType& type, const RawValue& raw, bool inRoot, const std::string& member) {
    if (const Value* primitive = std::get_if<Value>(&raw)) return *primitive;
    const std::int32_t id = std::get<Reference>(raw).id;
    if (type.binary == BinaryType::String) {
      const auto& text = EntryAt<std::string>(id, member, "a string");
      Charge(text.size());
      return text;
    }
    if (type.binary == BinaryType::PrimitiveArray) {
      const auto& items = EntryAt<Int32Array>(id, member, "an array of 32-bit integers");
      Charge(items.size() * sizeof(std::int32_t));
      return items;
    }
    // The one type left that is read as a reference: a runtime class.
    if (!inRoot) Invalid(member + ": objects inside a runtime class are not supported");
    const auto& nested = EntryAt<ClassRecord>(id, member, "a class instance");
    if (nested.type.library) Invalid(member + ": object " + std::to_string(id) + " is not of a runtime class");
    // The member declares the class it expects, and the object found must carry exactly that name.
    if (nested.type.metadata->name != type.className)
      Invalid(member + ": object " + std::to_string(id) + " is a " + nested.type.metadata->name + ", expected " +
              type.className);
    return std::make_shared<const Object>(ResolveObject(nested, false));
  }

  std::span<const std::uint8_t> bytes_;
  std::size_t offset_ = 0;
  std::optional<std::pair<std::int32_t, std::string>> library_;
  std::unordered_map<std::int32_t, KnownClass> classes_;  // by the id of the object that carried them
  std::unordered_map<std::int32_t, Entry> objects_;
  // Bytes of strings and arrays copied so far, summed over the whole graph.
  std::size_t resolved_ = 0;
};

}  // namespace

Result<Message> ReadMessage(std::span<const std::uint8_t> bytes) {
  try {
    return StreamReader(bytes).Run();
  } catch (const Malformed& malformed) {
    return Error{malformed.message};
  } catch (const std::exception& failure) {
    // Limits keep allocations small; this is only a last guard for the game.
    return Error{std::string("cannot read stream: ") + failure.what()};
  }
}

Result<Graph> Read(std::span<const std::uint8_t> bytes) {
  auto message = ReadMessage(bytes);
  if (!message) return Error{message.error()};
  // If the message ends after 120 bytes of a 124-byte buffer, the error names byte 120.
  if (message->length != bytes.size())
    return Error{"at byte " + std::to_string(message->length) + ": bytes after the message end"};
  return std::move(message->graph);
}

}  // namespace platform::nrbf
