/*
 * Serializes a graph in one forward pass over a growing byte buffer. A class record holds its
 * primitives and strings directly, while nested objects and arrays get an id and join a queue. The
 * queue is then worked off from the front, and an object taken from it may add more at the back.
 * Ids come from a single counter, so the order of the calls decides the bytes.
 */
#include "platform/nrbf/writer.h"

#include <deque>
#include <optional>
#include <string_view>
#include <utility>

#include "platform/nrbf/records.h"

namespace platform::nrbf {
namespace {

// Picks the type codes by the alternative the variant holds. An ObjectPtr is dereferenced for its
// class name, so it must not be null.
MemberType TypeOf(const Value& value) {
  struct Visitor {
    MemberType operator()(bool) const { return {BinaryType::Primitive, PrimitiveType::Boolean, {}}; }
    MemberType operator()(std::int32_t) const { return {BinaryType::Primitive, PrimitiveType::Int32, {}}; }
    MemberType operator()(std::int64_t) const { return {BinaryType::Primitive, PrimitiveType::Int64, {}}; }
    MemberType operator()(const std::string&) const { return {BinaryType::String, {}, {}}; }
    MemberType operator()(const Int32Array&) const {
      return {BinaryType::PrimitiveArray, PrimitiveType::Int32, {}};
    }
    MemberType operator()(const ObjectPtr& object) const {
      return {BinaryType::SystemClass, {}, object->className};
    }
  };
  return std::visit(Visitor{}, value);
}

// Captures the shape of an object without its values: two lists of different lengths give equal
// metadata, but a changed member name, type or order gives a different one.
ClassMetadata MetadataOf(const Object& object) {
  ClassMetadata metadata{object.className, {}, {}};
  for (const Member& member : object.members) {
    metadata.memberNames.push_back(member.name);
    metadata.memberTypes.push_back(TypeOf(member.value));
  }
  return metadata;
}

// Writes one graph per instance. The queue holds pointers to values inside the graph, which must
// stay alive and unchanged until Run returns.
class StreamWriter {
 public:
  std::vector<std::uint8_t> Run(const Graph& graph) {
    // The header names the root before its record exists, so its id is taken first: the root is 1
    // and the library 2.
    const std::int32_t rootId = NextId();
    Record(RecordType::SerializedStreamHeader);
    Int32(rootId);
    Int32(kHeaderId);
    Int32(kMajorVersion);
    Int32(kMinorVersion);

    const std::int32_t libraryId = NextId();
    Record(RecordType::BinaryLibrary);
    Int32(libraryId);
    String(graph.library);

    WriteClass(rootId, graph.root, libraryId);
    while (!pending_.empty()) {
      // Copied, not bound by reference, because pop_front destroys the element and WriteClass may
      // append to the queue.
      const auto [id, value] = pending_.front();
      pending_.pop_front();
      if (const auto* object = std::get_if<ObjectPtr>(value))
        WriteClass(id, **object, std::nullopt);
      else
        WriteArray(id, std::get<Int32Array>(*value));
    }
    Record(RecordType::MessageEnd);
    return std::move(out_);
  }

 private:
  std::int32_t NextId() { return nextId_++; }

  void Byte(std::uint8_t byte) { out_.push_back(byte); }
  void Record(RecordType type) { Byte(static_cast<std::uint8_t>(type)); }
  void Int32(std::int32_t value) { LittleEndian(static_cast<std::uint32_t>(value), 4); }
  void Int64(std::int64_t value) { LittleEndian(static_cast<std::uint64_t>(value), 8); }
  void LittleEndian(std::uint64_t value, int count) {
    for (int i = 0; i < count; ++i) Byte(static_cast<std::uint8_t>(value >> (8 * i)));
  }
  // Length in 7-bit groups, low group first, high bit set on all but the last.
  void String(std::string_view text) {
    std::uint32_t length = static_cast<std::uint32_t>(text.size());
    // A length of 300 is written as AC 02: the low seven bits 0x2C with the high bit set, then 300
    // >> 7 = 2. A length of 0 skips the loop and is the single byte 00.
    for (; length >= 0x80; length >>= 7) Byte(static_cast<std::uint8_t>(length | 0x80));
    Byte(static_cast<std::uint8_t>(length));
    out_.insert(out_.end(), text.begin(), text.end());
  }

  void WriteClass(std::int32_t id, const Object& object, std::optional<std::int32_t> libraryId) {
    ClassMetadata metadata = MetadataOf(object);
    // A known shape needs only the id of the object that first carried it. The library is not
    // repeated either, as the reader takes it from that earlier class.
    if (const std::optional<std::int32_t> first = MetadataWritten(metadata)) {
      Record(RecordType::ClassWithId);
      Int32(id);
      Int32(*first);
    } else {
      Record(libraryId ? RecordType::ClassWithMembersAndTypes : RecordType::SystemClassWithMembersAndTypes);
      Int32(id);
      String(metadata.name);
      Int32(static_cast<std::int32_t>(metadata.memberNames.size()));
      for (const std::string& name : metadata.memberNames) String(name);
      // Type bytes and additional info go out in two separate runs, the order in which the reader
      // expects them.
      for (const MemberType& type : metadata.memberTypes) Byte(static_cast<std::uint8_t>(type.binary));
      for (const MemberType& type : metadata.memberTypes) AdditionalInfo(type);
      if (libraryId) Int32(*libraryId);
      // Must follow the last use of metadata, which is moved away here.
      written_.emplace_back(std::move(metadata), id);
    }
    for (const Member& member : object.members) WriteValue(member.value);
  }

  // Compares the whole metadata, not just the class name, so an object with the same class but
  // other member types gets a full record.
  std::optional<std::int32_t> MetadataWritten(const ClassMetadata& metadata) const {
    for (const auto& [known, id] : written_)
      if (known == metadata) return id;
    return std::nullopt;
  }

  void AdditionalInfo(const MemberType& type) {
    switch (type.binary) {
      case BinaryType::Primitive:
      case BinaryType::PrimitiveArray: Byte(static_cast<std::uint8_t>(type.primitive)); break;
      case BinaryType::SystemClass: String(type.className); break;
      case BinaryType::String: break;
    }
  }

  void WriteValue(const Value& value) {
    if (const auto* flag = std::get_if<bool>(&value)) {
      Byte(*flag ? 1 : 0);
    } else if (const auto* number = std::get_if<std::int32_t>(&value)) {
      Int32(*number);
    } else if (const auto* wide = std::get_if<std::int64_t>(&value)) {
      Int64(*wide);
    } else if (const auto* text = std::get_if<std::string>(&value)) {
      Record(RecordType::BinaryObjectString);
      // Each string takes a fresh id, even when its text equals an earlier one.
      Int32(NextId());
      String(*text);
    } else {
      Record(RecordType::MemberReference);
      Int32(ReferenceTo(value));
    }
  }

  // The runtime shares one empty array among all empty lists, so a formatter
  // writes it once and refers to it from each of them.
  std::int32_t ReferenceTo(const Value& value) {
    const auto* array = std::get_if<Int32Array>(&value);
    const bool empty = array && array->empty();
    if (empty && emptyArrayId_) return *emptyArrayId_;
    // The id is fixed now although the record comes later. If the root's members are a string and
    // then an array, they get 3 and 4.
    const std::int32_t id = NextId();
    if (empty) emptyArrayId_ = id;
    // Keeps the address of the member's value, so nothing is copied while it waits.
    pending_.emplace_back(id, &value);
    return id;
  }

  void WriteArray(std::int32_t id, const Int32Array& items) {
    Record(RecordType::ArraySinglePrimitive);
    Int32(id);
    Int32(static_cast<std::int32_t>(items.size()));
    Byte(static_cast<std::uint8_t>(PrimitiveType::Int32));
    for (std::int32_t item : items) Int32(item);
  }

  std::vector<std::uint8_t> out_;
  std::int32_t nextId_ = 1;
  std::deque<std::pair<std::int32_t, const Value*>> pending_;
  std::vector<std::pair<ClassMetadata, std::int32_t>> written_;
  std::optional<std::int32_t> emptyArrayId_;
};

}  // namespace

std::vector<std::uint8_t> Write(const Graph& graph) { return StreamWriter().Run(graph); }

}  // namespace platform::nrbf
