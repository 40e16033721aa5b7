/*
 * Converts between AMF3 bytes and ValueTree. The Reader descends recursively from one marker byte
 * per value, and keeps tables of the strings, traits and objects met so far, because later bytes
 * may name them by index; the order in which entries are added is therefore part of the format. It
 * charges what it builds against a budget, since a short reference can copy a large subtree. The
 * Writer mirrors the string and traits tables but writes repeated values out in full, never as
 * object references. Failures on both sides are SerialErrors.
 */
#include "vavuzav/registry/Amf3.hpp"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "lang/NumberText.hpp"
#include "vavuzav/registry/SerialError.hpp"
#include "vavuzav/registry/Utf8Check.hpp"

namespace vavuzav::registry {

namespace {

// 2^63, the first double above the 64-bit signed range, hence an exclusive upper bound; -2^63
// itself still fits.
constexpr double kTwo63 = 9223372036854775808.0;

// A number as the JSON path reads it back: JSON text writes an integral
// value as its digits, which read back as an integer wherever 64 bits hold
// them (-0 included, written "0").
ValueTree numberValue(double d) {
  // The range test comes before the cast, which would be undefined outside it. 3.0 becomes the
  // integer 3, while 2.5 and 2^63 stay doubles; NaN fails the first comparison and the infinities
  // fail the range.
  if (d == std::trunc(d) && d >= -kTwo63 && d < kTwo63) return ValueTree::integer(static_cast<std::int64_t>(d));
  return ValueTree::number(d);
}

// Reads one value from a borrowed buffer. The buffer must outlive the reader, because the string
// and traits tables hold views into it; texts put into the tree are copies.
class Reader {
 public:
  Reader(std::span<const std::uint8_t> data, const SerializerSettings& limits)
      : p_(data.data()),
        size_(data.size()),
        maxDepth_(limits.maxDepth),
        budget_(std::min(limits.maxDecodedBytes, Amf3::kMaxExpansion * data.size() + 4096)) {
    if (data.size() > limits.maxInputBytes) {
      throw SerialError("AMF3 data of " + lang::intToText(static_cast<std::int64_t>(data.size())) +
                            " bytes exceeds the limit of " +
                            lang::intToText(static_cast<std::int64_t>(limits.maxInputBytes)),
                        "");
    }
  }

  // Reads one marker and the value behind it. The depth is the number of containers around the
  // value, 0 for the root, and grows by one with each nested container.
  ValueTree value(std::size_t depth) {
    const std::uint8_t marker = byte();
    // Pays for the node itself, also when the value turns out to be a reference; the costs kept in
    // the object table therefore leave it out.
    spend(sizeof(ValueTree));
    switch (marker) {
      case Amf3::Undefined:
      case Amf3::Null:
        return ValueTree();
      case Amf3::False:
        return ValueTree::boolean(false);
      case Amf3::True:
        return ValueTree::boolean(true);
      case Amf3::Integer: {
        const std::uint32_t u = u29();
        // The integer is 29 bits in two's complement: bit 28 is the sign and is copied into the
        // top three bits. 0x1FFFFFFF becomes 0xFFFFFFFF, which is -1.
        const std::int32_t i = (u & 0x10000000u) ? static_cast<std::int32_t>(u | 0xE0000000u) : static_cast<std::int32_t>(u);
        return ValueTree::integer(i);
      }
      case Amf3::Double:
        return numberValue(float64());
      case Amf3::String:
        return ValueTree::text(std::string(string()));
      case Amf3::XmlDocument:
      case Amf3::Xml:
        return xml();
      case Amf3::Date:
        return date();
      case Amf3::Array:
        return array(depth);
      case Amf3::Object:
        return object(depth);
      case Amf3::ByteArray:
        return byteArray();
      case Amf3::VectorInt:
      case Amf3::VectorUint:
      case Amf3::VectorDouble:
        return numberVector(marker);
      case Amf3::VectorObject:
        return objectVector(depth);
      case Amf3::Dictionary:
        fail("dictionaries are not supported", pos_ - 1);
      default:
        fail("unknown marker " + lang::intToText(marker), pos_ - 1);
    }
  }

  std::size_t position() const noexcept { return pos_; }

 private:
  // One entry of the object table: a value that later bytes may refer to.
  // It is found again by the container it sits in and its place there; a
  // container still being read is found by the tree it is building.
  struct Entry {
    std::int64_t parent = -1;  // the enclosing container's entry; -1: the root
    std::size_t index = 0;     // its place among that container's values
    // Points at the local tree of the method reading the container. That tree is moved into its
    // parent once finished, so close() clears the pointer and the place is found by index from
    // then on.
    ValueTree* building = nullptr;
    bool done = false;
    // While the value is open, the spending at its start; once closed, what its contents cost,
    // charged again for each copy.
    std::size_t cost = 0;
  };
  // Member names shared by objects of one shape, in the order their values follow; the names are
  // views into the input.
  struct Traits {
    std::vector<std::string_view> sealed;
    bool dynamic = false;
  };

  [[noreturn]] void fail(const std::string& reason, std::size_t at) const {
    throw SerialError("invalid AMF3: " + reason, "@" + lang::intToText(static_cast<std::int64_t>(at)));
  }
  // Written as a subtraction because pos_ never passes size_, so a huge n cannot overflow the
  // test.
  void need(std::size_t n) const {
    if (size_ - pos_ < n) fail("data ends inside a value", pos_);
  }
  std::size_t left() const noexcept { return size_ - pos_; }
  std::uint8_t byte() {
    need(1);
    return p_[pos_++];
  }
  // What the tree being built costs, counted as the tree builder counts it
  // (nodes, member names, texts, bytes): references can make it far larger
  // than the input.
  void spend(std::size_t n) {
    // spent_ never exceeds budget_, so the difference cannot wrap.
    if (n > budget_ - spent_) fail("the decoded value is larger than the limit", pos_);
    spent_ += n;
  }
  // Charges the member's size less its ValueTree, which value() charges on its own.
  std::string memberName(std::string_view name) {
    spend(sizeof(ValueTree::Member) - sizeof(ValueTree));
    return std::string(name);
  }
  // Reads 1 to 4 bytes, high bits first. The first three carry 7 bits and a continuation flag; a
  // fourth carries a full 8 bits, making 29. The bytes 0x81 0x00 give 128.
  std::uint32_t u29() {
    std::uint32_t v = 0;
    for (int i = 0; i < 3; ++i) {
      const std::uint8_t b = byte();
      v = (v << 7) | (b & 0x7Fu);
      if (!(b & 0x80u)) return v;
    }
    return (v << 8) | byte();
  }
  double float64() {
    need(8);
    std::uint64_t bits = 0;
    // The eight bytes arrive most significant first; assembling them by shifts works whatever the
    // host's byte order.
    for (int i = 0; i < 8; ++i) bits = (bits << 8) | p_[pos_ + i];
    pos_ += 8;
    return std::bit_cast<double>(bits);
  }
  // n counts bytes, not characters. The result is a view into the input, valid as long as the
  // buffer is.
  std::string_view utf8(std::size_t n) {
    need(n);
    const char* s = reinterpret_cast<const char*>(p_ + pos_);
    if (!isValidUtf8(s, n)) fail("text is not UTF-8", pos_);
    pos_ += n;
    spend(n);
    return {s, n};
  }
  // The header's low bit tells inline text from a reference. 0x07 announces 3 bytes of text; 0x02
  // names string 1 of the table.
  std::string_view string() {
    const std::size_t at = pos_;
    const std::uint32_t h = u29();
    if (!(h & 1u)) {
      const std::uint32_t ref = h >> 1;
      if (ref >= strings_.size()) fail("string reference " + lang::intToText(ref) + " to no string", at);
      // A repeated text is charged again, because the caller may copy it into the tree.
      spend(strings_[ref].size());
      return strings_[ref];
    }
    const std::string_view s = utf8(h >> 1);
    // Empty strings take no table slot, here or in the Writer; giving them one would shift the
    // later reference numbers.
    if (!s.empty()) strings_.push_back(s);
    return s;
  }

  // The object-table entry a reference names, copied; a value still being
  // read is a cycle.
  ValueTree reference(std::uint32_t ref, std::size_t at) {
    if (ref >= entries_.size()) fail("object reference " + lang::intToText(ref) + " to no object", at);
    // An open value is incomplete, and copying it into itself could not give a finite tree.
    if (!entries_[ref].done) fail("object reference " + lang::intToText(ref) + " makes a cycle", at);
    spend(entries_[ref].cost);
    return *locate(ref);
  }
  // Climbs from an entry to the nearest container still being read, then steps back down by index.
  // Entries keep positions rather than addresses because finished values are moved and the vectors
  // that hold them may reallocate.
  const ValueTree* locate(std::size_t e) const {
    const Entry& entry = entries_[e];
    if (!entry.done) return entry.building;
    if (entry.parent < 0) fail("reference to the value being read", pos_);
    const ValueTree* parent = locate(static_cast<std::size_t>(entry.parent));
    if (parent->kind() == NodeKind::Array) return &parent->asArray()[entry.index];
    return &parent->asObject()[entry.index].second;
  }
  // The place the next value read goes: in the innermost container being
  // read, after what it holds.
  std::size_t open(ValueTree* building) {
    Entry entry;
    if (!stack_.empty()) {
      entry.parent = static_cast<std::int64_t>(stack_.back());
      const ValueTree* p = entries_[stack_.back()].building;
      // The child is not appended yet, so the container's present size is the index it will get.
      // With two members already read, the next one is at index 2.
      entry.index = p->kind() == NodeKind::Array ? p->asArray().size() : p->asObject().size();
    }
    entry.building = building;
    entry.cost = spent_;
    // Containers are entered before their children are read, so an outer value gets a lower
    // reference number than those inside it.
    entries_.push_back(entry);
    return entries_.size() - 1;
  }
  // Call this when the contents are complete: it makes the value available to references and turns
  // the starting mark into a cost. Opened at 500 and closed at 740, it costs 240.
  void close(std::size_t e) {
    entries_[e].done = true;
    entries_[e].building = nullptr;
    entries_[e].cost = spent_ - entries_[e].cost;
  }
  // A leaf entry (date, XML, byte array): complete as soon as it is made.
  void leaf(std::size_t spentBefore) {
    // A leaf is never seen while open, so it needs no tree address. Its entry is made after its
    // contents were charged, so the earlier mark replaces the one open() took.
    const std::size_t e = open(nullptr);
    entries_[e].cost = spentBefore;
    close(e);
  }
  void enter(std::size_t e, std::size_t depth) {
    // With a limit of 1 the root may be a container, but the values in it may not be. This also
    // bounds the recursion of value().
    if (depth >= maxDepth_) fail("nesting deeper than " + lang::intToText(static_cast<std::int64_t>(maxDepth_)), pos_);
    stack_.push_back(e);
  }
  // Must pair with enter() in last-in, first-out order, since open() takes the top of the stack as
  // the parent.
  void leave(std::size_t e) {
    stack_.pop_back();
    close(e);
  }
  void childIndexCheck(std::size_t count) const {
    // An element takes at least one byte, so a larger count cannot be honest; testing it first
    // keeps a few bytes of input from reserving a huge vector.
    if (count > left()) fail("count " + lang::intToText(static_cast<std::int64_t>(count)) + " exceeds the data left", pos_);
  }

  ValueTree xml() {
    const std::size_t at = pos_;
    const std::uint32_t h = u29();
    if (!(h & 1u)) return reference(h >> 1, at);
    const std::size_t before = spent_;
    ValueTree v = ValueTree::text(std::string(utf8(h >> 1)));
    leaf(before);
    return v;
  }
  ValueTree date() {
    const std::size_t at = pos_;
    const std::uint32_t h = u29();
    if (!(h & 1u)) return reference(h >> 1, at);
    ValueTree v = numberValue(float64());
    // A date has nothing beyond its node, so its entry costs 0.
    leaf(spent_);
    return v;
  }
  ValueTree byteArray() {
    const std::size_t at = pos_;
    const std::uint32_t h = u29();
    if (!(h & 1u)) return reference(h >> 1, at);
    const std::size_t n = h >> 1;
    need(n);
    const std::size_t before = spent_;
    // Charged before the copy is made, so an oversized array fails without allocating.
    spend(n);
    ValueTree v = ValueTree::bytes(lang::Bytes(p_ + pos_, p_ + pos_ + n));
    pos_ += n;
    leaf(before);
    return v;
  }

  // Named members come first, ended by an empty name, then the dense elements. Without names the
  // result is an array; with names it is an object whose dense elements are keyed by index, so a=1
  // with the dense element 7 gives a: 1 and "0": 7.
  ValueTree array(std::size_t depth) {
    const std::size_t at = pos_;
    const std::uint32_t h = u29();
    if (!(h & 1u)) return reference(h >> 1, at);
    const std::size_t dense = h >> 1;
    childIndexCheck(dense);
    ValueTree result = ValueTree::object();
    const std::size_t e = open(&result);
    enter(e, depth);
    for (;;) {
      const std::string_view name = string();
      if (name.empty()) break;
      std::string key = memberName(name);
      ValueTree v = value(depth + 1);
      result.asObject().emplace_back(std::move(key), std::move(v));
    }
    if (result.asObject().empty()) {
      // Assigning in place keeps the address held by the object table, so children find their
      // parent as an array. No child has been entered yet, as there were no named members.
      result = ValueTree::array();
      result.asArray().reserve(dense);
      for (std::size_t i = 0; i < dense; ++i) {
        ValueTree v = value(depth + 1);
        result.asArray().push_back(std::move(v));
      }
    } else {
      for (std::size_t i = 0; i < dense; ++i) {
        ValueTree v = value(depth + 1);
        result.asObject().emplace_back(lang::intToText(static_cast<std::int64_t>(i)), std::move(v));
      }
    }
    leave(e);
    return result;
  }

  // The header's low bits choose the form: bit 0 clear is an object reference, bit 1 clear a
  // traits reference, otherwise the traits follow inline. 0x23 announces inline traits with 2
  // sealed names; 0x05 reuses traits 1.
  ValueTree object(std::size_t depth) {
    const std::size_t at = pos_;
    const std::uint32_t h = u29();
    if (!(h & 1u)) return reference(h >> 1, at);
    const Traits* traits = nullptr;
    if (!(h & 2u)) {
      const std::uint32_t ref = h >> 2;
      if (ref >= traits_.size()) fail("traits reference " + lang::intToText(ref) + " to no traits", at);
      traits = &traits_[ref];
    } else {
      if (h & 4u) fail("externalizable objects are not supported", at);
      Traits t;
      t.dynamic = (h & 8u) != 0;
      const std::size_t sealed = h >> 4;
      childIndexCheck(sealed);
      (void)string();  // the class name: plain data has none
      t.sealed.reserve(sealed);
      for (std::size_t i = 0; i < sealed; ++i) t.sealed.push_back(string());
      // Registered before the members are read, so nested objects can already refer to these
      // traits and their own get later numbers.
      traits_.push_back(std::move(t));
      traits = &traits_.back();
    }
    // The table may grow while the members are read: keep the traits by value.
    const std::vector<std::string_view> sealed = traits->sealed;
    const bool dynamic = traits->dynamic;
    ValueTree result = ValueTree::object();
    result.asObject().reserve(sealed.size());
    const std::size_t e = open(&result);
    enter(e, depth);
    // Sealed values carry no names of their own: they match the traits' names by position alone.
    for (const std::string_view name : sealed) {
      std::string key = memberName(name);
      ValueTree v = value(depth + 1);
      result.asObject().emplace_back(std::move(key), std::move(v));
    }
    if (dynamic) {
      for (;;) {
        const std::string_view name = string();
        if (name.empty()) break;
        std::string key(name);
        ValueTree v = value(depth + 1);
        result.asObject().emplace_back(std::move(key), std::move(v));
      }
    }
    leave(e);
    return result;
  }

  // Reads packed numbers without markers. It has no nested values, so its table entry can be made
  // at the end as a leaf.
  ValueTree numberVector(std::uint8_t marker) {
    const std::size_t at = pos_;
    const std::uint32_t h = u29();
    if (!(h & 1u)) return reference(h >> 1, at);
    const std::size_t n = h >> 1;
    (void)byte();  // fixed length: no meaning for plain data
    const std::size_t width = marker == Amf3::VectorDouble ? 8 : 4;
    // Dividing the bytes left avoids overflow in n * width, and guarantees the unchecked 4-byte
    // reads below stay inside the input.
    if (n > left() / width) fail("count " + lang::intToText(static_cast<std::int64_t>(n)) + " exceeds the data left", pos_);
    const std::size_t before = spent_;
    spend(n);
    ValueTree result = ValueTree::array();
    result.asArray().reserve(n);
    for (std::size_t i = 0; i < n; ++i) {
      if (marker == Amf3::VectorDouble) {
        result.asArray().push_back(numberValue(float64()));
        continue;
      }
      std::uint32_t u = 0;
      for (int k = 0; k < 4; ++k) u = (u << 8) | p_[pos_ + k];
      pos_ += 4;
      // The same four bytes differ by marker: 0xFFFFFFFF is -1 in a signed vector and 4294967295
      // in an unsigned one.
      result.asArray().push_back(ValueTree::integer(marker == Amf3::VectorInt
                                                        ? static_cast<std::int64_t>(static_cast<std::int32_t>(u))
                                                        : static_cast<std::int64_t>(u)));
    }
    leaf(before);
    return result;
  }

  ValueTree objectVector(std::size_t depth) {
    const std::size_t at = pos_;
    const std::uint32_t h = u29();
    if (!(h & 1u)) return reference(h >> 1, at);
    const std::size_t n = h >> 1;
    (void)byte();      // fixed length
    (void)string();    // element type name
    // Comes after the type name, which had to be read through string() because it may take a slot
    // in the string table.
    childIndexCheck(n);
    ValueTree result = ValueTree::array();
    result.asArray().reserve(n);
    const std::size_t e = open(&result);
    enter(e, depth);
    for (std::size_t i = 0; i < n; ++i) {
      ValueTree v = value(depth + 1);
      result.asArray().push_back(std::move(v));
    }
    leave(e);
    return result;
  }

  const std::uint8_t* p_;
  std::size_t size_;
  std::size_t pos_ = 0;
  std::size_t maxDepth_;
  std::size_t budget_;
  std::size_t spent_ = 0;
  std::vector<std::string_view> strings_;
  std::vector<Traits> traits_;
  std::vector<Entry> entries_;
  // Entries of the containers still being read, outermost first.
  std::vector<std::size_t> stack_;
};

// Appends one tree to a byte buffer. Its string table holds views into the tree, which must stay
// alive and unchanged while the writer is in use.
class Writer {
 public:
  explicit Writer(lang::Bytes& out) : out_(out) {}

  void value(const ValueTree& v) {
    switch (v.kind()) {
      case NodeKind::Null:
        out_.push_back(Amf3::Null);
        return;
      case NodeKind::Bool:
        out_.push_back(v.asBool() ? Amf3::True : Amf3::False);
        return;
      case NodeKind::Int:
        integer(v.asInt());
        return;
      case NodeKind::Float:
        number(v.asNumber());
        return;
      case NodeKind::Text:
        out_.push_back(Amf3::String);
        string(v.asText());
        return;
      case NodeKind::Bytes: {
        const lang::Bytes& b = v.asBytes();
        out_.push_back(Amf3::ByteArray);
        // Byte arrays, like arrays and objects here, are written inline each time, even if an
        // equal one came before.
        Amf3::writeU29(out_, inlineHeader(b.size(), 1));
        out_.insert(out_.end(), b.begin(), b.end());
        return;
      }
      case NodeKind::Array: {
        const ValueTree::Array& a = v.asArray();
        out_.push_back(Amf3::Array);
        Amf3::writeU29(out_, inlineHeader(a.size(), 1));
        out_.push_back(0x01);  // no named members
        for (const ValueTree& e : a) value(e);
        return;
      }
      case NodeKind::Object:
        object(v.asObject());
        return;
    }
  }

 private:
  // Puts a length above `shift` low bits, all set to mean inline: a length of 5 with shift 1 gives
  // 11. The whole must fit 29 bits, so shift 1 allows lengths below 2^28 and shift 4 below 2^25.
  static std::uint32_t inlineHeader(std::size_t n, int shift) {
    if (n >= (std::size_t{1} << (29 - shift))) throw SerialError("AMF3 cannot hold a length of " + lang::intToText(static_cast<std::int64_t>(n)), "");
    return static_cast<std::uint32_t>((n << shift) | ((std::size_t{1} << shift) - 1));
  }
  void integer(std::int64_t i) {
    if (i >= Amf3::kIntMin && i <= Amf3::kIntMax) {
      out_.push_back(Amf3::Integer);
      // Keeps the low 29 bits of the two's complement, so -1 is sent as 0x1FFFFFFF, which the
      // reader extends back to -1.
      Amf3::writeU29(out_, static_cast<std::uint32_t>(i) & 0x1FFFFFFFu);
      return;
    }
    // A double holds every integer up to 2^53 and, beyond, those it can
    // represent exactly (what the reader makes of integral doubles).
    const double d = static_cast<double>(i);
    // The largest 64-bit integers round up to 2^63, which must be caught before the cast back. The
    // second test refuses rounded values: 2^53 + 1 comes back as 2^53 and fails.
    if (d >= kTwo63 || static_cast<std::int64_t>(d) != i) {
      throw SerialError("AMF3 cannot hold the integer " + lang::intToText(i), "");
    }
    float64(d);
  }
  void number(double d) {
    // Integral doubles in range take the shorter integer form. Negative zero is kept as a double
    // because the integer form has no sign for zero; NaN and the infinities also fall through.
    if (d == std::trunc(d) && d >= Amf3::kIntMin && d <= Amf3::kIntMax && !(d == 0 && std::signbit(d))) {
      integer(static_cast<std::int64_t>(d));
      return;
    }
    float64(d);
  }
  void float64(double d) {
    out_.push_back(Amf3::Double);
    const std::uint64_t bits = std::bit_cast<std::uint64_t>(d);
    for (int i = 0; i < 8; ++i) out_.push_back(static_cast<std::uint8_t>(bits >> (56 - 8 * i)));
  }
  void string(std::string_view s) {
    if (s.empty()) {
      out_.push_back(0x01);
      return;
    }
    // The new index is the table size before insertion, matching the reader, which appends a text
    // when it first meets it.
    const auto [it, fresh] = strings_.try_emplace(s, strings_.size());
    if (!fresh) {
      Amf3::writeU29(out_, static_cast<std::uint32_t>(it->second << 1));
      return;
    }
    Amf3::writeU29(out_, inlineHeader(s.size(), 1));
    out_.insert(out_.end(), s.begin(), s.end());
  }
  void object(const ValueTree::Object& o) {
    out_.push_back(Amf3::Object);
    // Builds a key for the ordered list of names. The lengths keep different lists apart: "ab",
    // "c" gives 2:ab1:c, while "a", "bc" gives 1:a2:bc.
    std::string key;
    for (const auto& [name, _] : o) {
      key += lang::intToText(static_cast<std::int64_t>(name.size()));
      key += ':';
      key += name;
    }
    const auto [it, fresh] = traits_.try_emplace(std::move(key), traits_.size());
    if (!fresh) {
      // Bit 0 set means not an object reference and bit 1 clear means known traits: index 1 is
      // written as 5.
      Amf3::writeU29(out_, static_cast<std::uint32_t>((it->second << 2) | 1u));
    } else {
      // Inline traits, not externalizable, not dynamic, anonymous class.
      Amf3::writeU29(out_, inlineHeader(o.size(), 4) & ~std::uint32_t{0x0C});
      // The empty class name, a zero-length inline string that takes no table slot.
      out_.push_back(0x01);
      for (const auto& [name, _] : o) string(name);
    }
    // Written in the order of the names, with both tables already holding this object's entries,
    // as the reader has them at this point.
    for (const auto& [_, v] : o) value(v);
  }

  lang::Bytes& out_;
  std::unordered_map<std::string_view, std::size_t> strings_;
  std::unordered_map<std::string, std::size_t> traits_;
};

}  // namespace

// Uses the shortest form that holds v, which must be below 2^29; higher bits would be lost. 128
// becomes 0x81 0x00, and 0x4000 becomes 0x81 0x80 0x00.
void Amf3::writeU29(lang::Bytes& out, std::uint32_t v) {
  if (v < 0x80u) {
    out.push_back(static_cast<std::uint8_t>(v));
  } else if (v < 0x4000u) {
    out.push_back(static_cast<std::uint8_t>((v >> 7) | 0x80u));
    out.push_back(static_cast<std::uint8_t>(v & 0x7Fu));
  } else if (v < 0x200000u) {
    out.push_back(static_cast<std::uint8_t>((v >> 14) | 0x80u));
    out.push_back(static_cast<std::uint8_t>(((v >> 7) & 0x7Fu) | 0x80u));
    out.push_back(static_cast<std::uint8_t>(v & 0x7Fu));
  } else {
    // The last byte has no flag and holds 8 bits, so the shifts here are 22, 15 and 8 rather than
    // multiples of 7.
    out.push_back(static_cast<std::uint8_t>(((v >> 22) & 0x7Fu) | 0x80u));
    out.push_back(static_cast<std::uint8_t>(((v >> 15) & 0x7Fu) | 0x80u));
    out.push_back(static_cast<std::uint8_t>(((v >> 8) & 0x7Fu) | 0x80u));
    out.push_back(static_cast<std::uint8_t>(v & 0xFFu));
  }
}

// Reads a single value from the front of the data. Bytes after it are not an error: `consumed`, if
// given, tells where the value ended, and is left untouched when reading throws.
ValueTree Amf3::parse(std::span<const std::uint8_t> data, const SerializerSettings& limits, std::size_t* consumed) {
  Reader reader(data, limits);
  ValueTree v = reader.value(0);
  if (consumed) *consumed = reader.position();
  return v;
}

// Starts with empty tables on each call, so the result can be read on its own; on a throw the
// partial bytes are discarded.
lang::Bytes Amf3::write(const ValueTree& tree) {
  lang::Bytes out;
  Writer(out).value(tree);
  return out;
}

}  // namespace vavuzav::registry
