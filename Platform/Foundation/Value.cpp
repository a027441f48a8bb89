/*
 * Implements a dynamically typed value: a kind, an inline scalar and a shared pointer to storage
 * for texts, data, containers, objects and callbacks. Copying a Value shares that storage, so a
 * change made through one copy of a container shows in the others until copy() or deepCopy()
 * builds a new one. Absent means "nothing": container methods do not store it, and lookups that
 * miss return it. Dictionaries keep their entries in insertion order and find them by hash.
 * ValueInternal adds faster ways to build many texts and entries, using arena blocks and hashes
 * worked out beforehand.
 */
#include "Foundation/Value.h"

#include <atomic>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <limits>
#include <memory>
#include <new>
#include <ostream>

#include "Foundation/NumberText.h"
#include "Foundation/Object.h"
#include "Foundation/ValueInternal.h"

namespace fnd {

// What ref_ points to for an array; all copies of that Value share it.
class Value::ArrayStorage {
 public:
  std::vector<Value> items;
};

namespace {

// Both powers of two are exact as doubles. The largest 64-bit integers are not and would round up
// to these, so the range checks compare with a strict "less than".
constexpr double kTwoTo63 = 9223372036854775808.0;
constexpr double kTwoTo64 = 18446744073709551616.0;

// A double that holds a whole number within the 64-bit ranges, as that integer.
bool wholeSigned(double d, int64_t& out) {
  // Written so that NaN fails the range test. The range has to be settled before the cast, since
  // casting a double that does not fit is undefined. 3.0 gives 3; 3.5 and 2^63 are turned down.
  if (!(d >= -kTwoTo63 && d < kTwoTo63) || d != std::floor(d)) return false;
  out = static_cast<int64_t>(d);
  return true;
}
bool wholeUnsigned(double d, uint64_t& out) {
  if (!(d >= 0 && d < kTwoTo64) || d != std::floor(d)) return false;
  out = static_cast<uint64_t>(d);
  return true;
}

}  // namespace

// Insertion-ordered dictionary. Keys match as the platform matches them: texts by their
// characters, numbers by their value whatever their kind (1, 1u, 1.0 and true name one entry),
// and other keys by their kind and description. Each entry keeps its key's hash; small
// dictionaries (most of what a reply holds) are searched in a line, larger ones through an
// open-addressed table of entry positions.
class Value::DictStorage {
 public:
  // entries[i] and hashes_[i] describe the same entry, so code that adds or removes one must do
  // the same to the other and keep slots_ in step.
  std::vector<std::pair<Value, Value>> entries;

  const Value* find(const Value& key) const {
    size_t at = locate(Key(key));
    // The pointer goes into entries and is good only until the dictionary next changes.
    return at == kNone ? nullptr : &entries[at].second;
  }

  void set(const Value& key, Value v) {
    Key k(key);
    if (size_t at = locate(k); at != kNone) {
      // Only the value is replaced: the entry keeps its place and its first key, so setting 1.0
      // where 1 is stored leaves the key as 1.
      entries[at].second = std::move(v);
      return;
    }
    entries.emplace_back(key, std::move(v));
    hashes_.push_back(k.hash);
    // The table stays at most half full. The 13th entry builds 64 slots, which serve up to 32
    // entries; the 33rd has it rebuilt with 256.
    if (!slots_.empty() && entries.size() * 2 <= slots_.size())
      place(entries.size() - 1);
    else if (entries.size() > kLinear)
      rebuild();
  }

  // set() of a text key whose hash is textHash(key.str()).
  void setText(const Value& key, size_t hash, Value v) {
    // The hash is taken on trust from the caller. One that differs from textHash() would store an
    // entry that ordinary lookups miss.
    const Key k(key, hash);
    if (size_t at = locate(k); at != kNone) {
      entries[at].second = std::move(v);
      return;
    }
    entries.emplace_back(key, std::move(v));
    hashes_.push_back(hash);
    if (!slots_.empty() && entries.size() * 2 <= slots_.size())
      place(entries.size() - 1);
    else if (entries.size() > kLinear)
      rebuild();
  }

  // Does not check the kind: the caller must pass a dictionary.
  static DictStorage& of(Value& dictionary) { return *static_cast<DictStorage*>(dictionary.ref_.get()); }
  // A string value over a text made elsewhere (ValueInternal::TextArena).
  static Value stringOver(std::shared_ptr<void> text) {
    // The pointer must lead to a std::string, because str() casts it back to one.
    Value v;
    v.kind_ = Kind::String;
    v.ref_ = std::move(text);
    return v;
  }

  // Must give the same result as the Key constructor does for a text, including the added form
  // number.
  static size_t textHash(std::string_view text) {
    return std::hash<std::string_view>()(text) + static_cast<size_t>(Key::Form::Text);
  }

  void remove(const Value& key) {
    size_t at = locate(Key(key));
    if (at == kNone) return;
    // Every later entry moves down one place, which makes the positions in slots_ wrong; hence the
    // rebuild below.
    entries.erase(entries.begin() + static_cast<ptrdiff_t>(at));
    hashes_.erase(hashes_.begin() + static_cast<ptrdiff_t>(at));
    if (!slots_.empty()) rebuild();
  }

  void clear() {
    entries.clear();
    hashes_.clear();
    slots_.clear();
  }

  // Sets aside room in the vectors only. The slot table still grows as entries arrive, and other
  // kinds are ignored.
  static void reserve(Value& container, size_t n) {
    if (container.kind_ == Kind::Array) {
      static_cast<ArrayStorage*>(container.ref_.get())->items.reserve(n);
    } else if (container.kind_ == Kind::Dictionary) {
      auto* d = static_cast<DictStorage*>(container.ref_.get());
      d->entries.reserve(n);
      d->hashes_.reserve(n);
    }
  }

 private:
  static constexpr size_t kNone = static_cast<size_t>(-1);
  static constexpr size_t kLinear = 12;

  // A key in the form it matches by.
  struct Key {
    // Fraction takes every double that equals no 64-bit integer, so infinities and very large
    // whole numbers belong to it too.
    enum class Form : uint8_t { Text, NonNegative, Negative, Fraction, Other };
    Form form;
    uint64_t bits = 0;
    // Points into the Value's own string for a text key, so a Key must not outlive the Value it
    // was made from.
    std::string_view text;
    std::string other;
    size_t hash;

    Key(const Key&) = delete;  // `text` may point into `other`
    explicit Key(const Value& key) {
      switch (key.kind()) {
        case Kind::String:
          form = Form::Text;
          text = key.str();
          break;
        case Kind::Bool:
        case Kind::Int: integer(key.intValue()); break;
        case Kind::UInt:
          form = Form::NonNegative;
          bits = key.uintValue();
          break;
        case Kind::Double: {
          double d = key.doubleValue();
          int64_t i;
          uint64_t u;
          // A whole double takes the integer's form, so 1.0 finds the entry of 1, and -0.0 that of
          // 0. The signed range is tried first, which leaves 2^63 up to 2^64 for the unsigned
          // branch.
          if (wholeSigned(d, i)) {
            integer(i);
          } else if (wholeUnsigned(d, u)) {
            form = Form::NonNegative;
            bits = u;
          } else {
            // Every NaN of one sign is one key, as its text is.
            form = Form::Fraction;
            if (std::isnan(d))
              bits = std::signbit(d) ? 0xFFF8000000000000u : 0x7FF8000000000000u;
            else
              std::memcpy(&bits, &d, sizeof bits);
          }
          break;
        }
        default:
          form = Form::Other;
          // The kind name keeps keys of different kinds apart when their descriptions agree. The
          // text is made anew at each lookup while hashes_ keeps the hash from insertion, so a
          // container must not be changed while it serves as a key.
          other = std::string(kindName(key.kind())) + key.description();
          text = other;
          break;
      }
      if (form == Form::Text || form == Form::Other)
        hash = std::hash<std::string_view>()(text) + static_cast<size_t>(form);
      else
        hash = static_cast<size_t>((bits ^ (static_cast<uint64_t>(form) << 56)) * 0x9E3779B97F4A7C15u);
    }

    // A text key with its hash worked out before.
    Key(const Value& key, size_t knownHash) : form(Form::Text), text(key.str()), hash(knownHash) {}

    // The cast gives -1 the same bits as 18446744073709551615u; the form is what tells the two
    // apart.
    void integer(int64_t i) {
      form = i >= 0 ? Form::NonNegative : Form::Negative;
      bits = static_cast<uint64_t>(i);
    }

    bool matches(const Value& key) const {
      // Texts, the common case, are compared without building a second Key.
      if (form == Form::Text) return key.isString() && key.str() == text;
      if (key.isString()) return false;
      Key k(key);
      // Whichever of bits and text a form does not use keeps its initial value in both keys, so
      // comparing all three suits every form.
      return k.form == form && k.bits == bits && k.text == text;
    }
  };

  std::vector<size_t> hashes_;   // of entries[i].first
  std::vector<uint32_t> slots_;  // entry position + 1, or 0 for a free slot; empty while small

  size_t locate(const Key& k) const {
    if (slots_.empty()) {
      // Comparing the stored hashes first avoids looking into most keys.
      for (size_t i = 0; i < hashes_.size(); ++i)
        if (hashes_[i] == k.hash && k.matches(entries[i].first)) return i;
      return kNone;
    }
    // The table size is a power of two, so the mask does the work of a remainder.
    size_t mask = slots_.size() - 1;
    // Walks on from the home slot until it meets the key or a free slot. The table is never more
    // than half full, so a free slot exists and the loop ends.
    for (size_t s = k.hash & mask;; s = (s + 1) & mask) {
      uint32_t e = slots_[s];
      if (e == 0) return kNone;
      if (hashes_[e - 1] == k.hash && k.matches(entries[e - 1].first)) return e - 1;
    }
  }

  // Does not look for an equal key: the caller has made sure the entry is new and its hash is
  // already in hashes_.
  void place(size_t at) {
    size_t mask = slots_.size() - 1;
    size_t s = hashes_[at] & mask;
    while (slots_[s] != 0) s = (s + 1) & mask;
    slots_[s] = static_cast<uint32_t>(at + 1);
  }

  void rebuild() {
    slots_.clear();
    // A dictionary that has shrunk to 12 entries stops here with an empty table and goes back to
    // the linear search.
    if (entries.size() <= kLinear) return;
    // At least four slots for each entry: 13 entries need 52, so 32 doubles to 64.
    size_t size = 32;
    while (size < entries.size() * 4) size *= 2;
    slots_.assign(size, 0);
    for (size_t i = 0; i < entries.size(); ++i) place(i);
  }
};

void ValueInternal::reserve(Value& container, size_t n) { Value::DictStorage::reserve(container, n); }

size_t ValueInternal::textKeyHash(std::string_view text) { return Value::DictStorage::textHash(text); }

// Memory that many texts share. It is freed when the arena has moved on and the last text in it is
// gone, so a single long-lived text keeps the whole block.
struct ValueInternal::TextArena::Block {
  // A reading's first block is small (most lists are a few records) and each next one twice
  // the last, up to the most.
  static constexpr size_t kFirstSize = 4 * 1024;
  static constexpr size_t kMostSize = 64 * 1024;
  // The most one text takes of a block: its shared pointer's control block with the string in it.
  static constexpr size_t kMostATextTakes = 128;
  // The texts made in the block and not yet gone, and one for the arena while it fills it.
  std::atomic<size_t> users{1};
  size_t size;
  std::unique_ptr<unsigned char[]> bytes;

  explicit Block(size_t n) : size(n), bytes(new unsigned char[n]) {}
  static void release(Block* block) noexcept {
    // The acquire-release order makes everything other threads did with the block finish before
    // the delete.
    if (block && block->users.fetch_sub(1, std::memory_order_acq_rel) == 1) delete block;
  }
};

namespace value_arena_detail {

// Takes the memory of a text's control block from the arena's current block; gives the block
// up when the text goes (the last to go frees it). Copies share the one hold of their text.
template <class T>
struct BlockAllocator {
  using value_type = T;
  ValueInternal::TextArena::Block* block;
  unsigned char* place;
  size_t* taken;  // receives the size allocate took (only while the arena makes the text)

  BlockAllocator(ValueInternal::TextArena::Block* b, unsigned char* p, size_t* t) : block(b), place(p), taken(t) {}
  // allocate_shared() converts the allocator to one for its own control block type, and the
  // converted copy has to carry the same block, place and counter.
  template <class U>
  BlockAllocator(const BlockAllocator<U>& o) : block(o.block), place(o.place), taken(o.taken) {}
  T* allocate(size_t n) {
    const size_t size = n * sizeof(T);
    // Stops a control block from running past the room text() checked for. The characters of a
    // long string are not part of this size, as std::string allocates them itself.
    if (size > ValueInternal::TextArena::Block::kMostATextTakes || alignof(T) > alignof(std::max_align_t))
      throw std::bad_alloc();
    *taken = size;
    // Relaxed order is enough, because the arena's own hold keeps the block alive during this
    // call.
    block->users.fetch_add(1, std::memory_order_relaxed);
    return reinterpret_cast<T*>(place);
  }
  // The bytes are not handed out again; giving up the hold is all that happens, and that may free
  // the block.
  void deallocate(T*, size_t) noexcept { ValueInternal::TextArena::Block::release(block); }
  template <class U>
  bool operator==(const BlockAllocator<U>& o) const noexcept {
    return block == o.block;
  }
};

}  // namespace value_arena_detail

ValueInternal::TextArena::TextArena() = default;
// Gives up the arena's hold only, so texts that are still in use stay valid after the arena is
// gone.
ValueInternal::TextArena::~TextArena() { Block::release(block_); }

Value ValueInternal::TextArena::text(std::string_view s) {
  constexpr size_t kAlign = alignof(std::max_align_t);
  // The real size is known only after allocation, so room for the largest case is required; fewer
  // than 128 bytes at the end of a block may stay unused.
  if (!block_ || used_ + Block::kMostATextTakes > block_->size) {
    // Block sizes run 4096, 8192, 16384, 32768 and then 65536 for all that follow.
    const size_t size = block_ ? std::min(block_->size * 2, Block::kMostSize) : Block::kFirstSize;
    Block::release(block_);
    block_ = new Block(size);
    used_ = 0;
  }
  using Allocator = value_arena_detail::BlockAllocator<std::string>;
  // Filled in by allocate(). With an alignment of 16, a control block of 56 bytes moves used_ on
  // by 64.
  size_t taken = 0;
  // new[] gives memory aligned for any object; each text starts at a multiple of that alignment.
  std::shared_ptr<std::string> made =
      std::allocate_shared<std::string>(Allocator(block_, block_->bytes.get() + used_, &taken), s);
  // What the control block took, rounded up to the alignment of the next one.
  used_ += (taken + kAlign - 1) / kAlign * kAlign;
  return Value::DictStorage::stringOver(std::move(made));
}

void ValueInternal::setTextKey(Value& dictionary, const Value& key, size_t hash, Value v) {
  // Whatever the fast path does not cover goes through set(), where an absent value removes the
  // key.
  if (!dictionary.isDictionary() || !key.isString() || v.isAbsent()) return dictionary.set(key, std::move(v));
  Value::DictStorage::of(dictionary).setText(key, hash, std::move(v));
}

namespace {

// These let str(), bytes(), items() and entries() return a reference even for a Value of another
// kind.
const std::string kEmptyString;
const Bytes kEmptyBytes;
const std::vector<Value> kEmptyItems;
const std::vector<std::pair<Value, Value>> kEmptyEntries;

// Exact comparison of two numbers of any kind (no rounding through double).
bool numbersEqual(const Value& a, const Value& b) {
  using K = Value::Kind;
  if (a.kind() == K::Double && b.kind() == K::Double) return a.doubleValue() == b.doubleValue();
  // The double is turned into an integer, not the other way round. 9007199254740993 would round to
  // 9007199254740992.0 as a double and wrongly equal it; compared as integers, they differ.
  if (a.kind() == K::Double || b.kind() == K::Double) {
    const Value& d = a.kind() == K::Double ? a : b;
    const Value& n = a.kind() == K::Double ? b : a;
    if (n.kind() == K::UInt) {
      uint64_t u;
      return wholeUnsigned(d.doubleValue(), u) && u == n.uintValue();
    }
    int64_t i;
    return wholeSigned(d.doubleValue(), i) && i == n.intValue();
  }
  bool aU = a.kind() == K::UInt, bU = b.kind() == K::UInt;
  if (aU && bU) return a.uintValue() == b.uintValue();
  if (!aU && !bU) return a.intValue() == b.intValue();
  const Value& s = aU ? b : a;
  const Value& u = aU ? a : b;
  // The sign test has to come first: after the cast, -1 would equal 18446744073709551615.
  return s.intValue() >= 0 && static_cast<uint64_t>(s.intValue()) == u.uintValue();
}

// Texts inside a container's description are quoted unless they are plain ASCII words (letters,
// digits, '_', '.', '$'), as the platform prints them: "a b", "http://x", "" and non-ASCII
// texts come quoted. Non-ASCII characters stay as they are inside the quotes.
bool needsQuotes(const std::string& s) {
  if (s.empty()) return true;
  for (unsigned char c : s) {
    bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
                 c == '.' || c == '$';
    if (!plain) return true;
  }
  return false;
}

// a"b comes out as "a\"b". Bytes outside the cases below are copied as they are, which leaves
// UTF-8 texts readable.
std::string quoted(const std::string& s) {
  std::string out = "\"";
  for (char c : s) {
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      default: out += c;
    }
  }
  return out + "\"";
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Construction

Value::Value() noexcept : kind_(Kind::Absent), i_(0) {}
// nullptr means absent. The null that a container can hold is made by null().
Value::Value(std::nullptr_t) noexcept : Value() {}
Value::Value(bool b) noexcept : kind_(Kind::Bool), i_(0) { b_ = b; }
Value::Value(int i) noexcept : kind_(Kind::Int), i_(i) {}
Value::Value(long i) noexcept : kind_(Kind::Int), i_(i) {}
Value::Value(long long i) noexcept : kind_(Kind::Int), i_(i) {}
// Every unsigned int fits a signed 64-bit number, so it becomes an Int; the wider unsigned types
// below become UInt even when the number is small.
Value::Value(unsigned i) noexcept : kind_(Kind::Int), i_(i) {}
Value::Value(unsigned long i) noexcept : kind_(Kind::UInt), u_(i) {}
Value::Value(unsigned long long i) noexcept : kind_(Kind::UInt), u_(i) {}
Value::Value(double d) noexcept : kind_(Kind::Double), d_(d) {}
// Goes through the shortest text that reads back as the same float, so 0.1f becomes 0.1 and not
// 0.10000000149011612. Infinities and NaN keep the direct conversion.
Value::Value(float f) noexcept : kind_(Kind::Double), d_(f) {
  if (!std::isfinite(f)) return;
  char buf[32];
  auto res = std::to_chars(buf, buf + sizeof buf, f);
  double d = 0;
  if (res.ec == std::errc() && std::from_chars(buf, res.ptr, d).ec == std::errc()) d_ = d;
}
// A std::string cannot be made from a null pointer, so an empty text is built first and then
// dropped to leave the Value absent.
Value::Value(const char* s) : Value(std::string(s ? s : "")) {
  if (!s) kind_ = Kind::Absent, ref_.reset();
}
Value::Value(std::string s) : kind_(Kind::String), i_(0), ref_(std::make_shared<std::string>(std::move(s))) {}
Value::Value(std::string_view s) : Value(std::string(s)) {}
// kind_ looks at obj before ref_ moves it away, which relies on kind_ being declared ahead of ref_
// in the class.
Value::Value(std::shared_ptr<Object> obj) : kind_(obj ? Kind::Object : Kind::Absent), i_(0), ref_(std::move(obj)) {}
Value::~Value() = default;

Value Value::null() {
  Value v;
  v.kind_ = Kind::Null;
  return v;
}

Value Value::data(Bytes bytes) {
  Value v;
  v.kind_ = Kind::Data;
  v.ref_ = std::make_shared<Bytes>(std::move(bytes));
  return v;
}

Value Value::data(const void* p, size_t n) {
  auto* b = static_cast<const uint8_t*>(p);
  return data(Bytes(b, b + n));
}

Value Value::array() {
  Value v;
  v.kind_ = Kind::Array;
  v.ref_ = std::make_shared<ArrayStorage>();
  return v;
}

Value Value::array(std::initializer_list<Value> items) { return array(std::vector<Value>(items)); }

Value Value::array(std::vector<Value> items) {
  Value v = array();
  auto& store = static_cast<ArrayStorage*>(v.ref_.get())->items;
  store.reserve(items.size());
  // Absent items are left out, so {1, absent, 2} gives an array of two and later items move up.
  for (auto& i : items)
    if (!i.isAbsent()) store.push_back(std::move(i));
  return v;
}

Value Value::dictionary() {
  Value v;
  v.kind_ = Kind::Dictionary;
  v.ref_ = std::make_shared<DictStorage>();
  return v;
}

Value Value::dictionary(std::initializer_list<std::pair<Value, Value>> entries) {
  Value v = dictionary();
  // Follows the rules of set(): {a: 1, b: 2, a: 3} ends as a: 3, b: 2, in that order.
  for (const auto& [k, val] : entries) v.set(k, val);
  return v;
}

Value Value::callback(Callback cb) {
  Value v;
  // An empty function gives an absent Value, so call() needs no check beyond the kind.
  if (!cb) return v;
  v.kind_ = Kind::Callback;
  v.ref_ = std::make_shared<Callback>(std::move(cb));
  return v;
}

// ---------------------------------------------------------------------------------------------
// Scalars

bool Value::boolValue() const {
  switch (kind_) {
    case Kind::Bool: return b_;
    case Kind::Int: return i_ != 0;
    case Kind::UInt: return u_ != 0;
    case Kind::Double: return d_ != 0.0;
    case Kind::String: return text::boolValue(str());
    default: return false;
  }
}

int64_t Value::intValue() const {
  switch (kind_) {
    case Kind::Bool: return b_ ? 1 : 0;
    case Kind::Int: return i_;
    // Numbers from 2^63 up wrap round: 18446744073709551615 comes out as -1.
    case Kind::UInt: return static_cast<int64_t>(u_);
    case Kind::Double:
      // NaN and numbers out of range are dealt with before the cast, which would be undefined for
      // them. 1e19 gives the largest int64_t, and -2.7 is cut to -2.
      if (std::isnan(d_)) return 0;
      if (d_ >= 9.2233720368547758e18) return std::numeric_limits<int64_t>::max();
      if (d_ <= -9.2233720368547758e18) return std::numeric_limits<int64_t>::min();
      return static_cast<int64_t>(d_);
    case Kind::String: return text::longLongValue(str());
    default: return 0;
  }
}

uint64_t Value::uintValue() const {
  switch (kind_) {
    case Kind::UInt: return u_;
    case Kind::Double:
      // Negative doubles go through intValue() and wrap, so -1.0 gives 18446744073709551615.
      // Positive ones are cast here, as intValue() would cap them at 2^63 - 1.
      if (std::isnan(d_) || d_ <= 0) return static_cast<uint64_t>(intValue());
      if (d_ >= 1.8446744073709552e19) return std::numeric_limits<uint64_t>::max();
      return static_cast<uint64_t>(d_);
    default: return static_cast<uint64_t>(intValue());
  }
}

double Value::doubleValue() const {
  switch (kind_) {
    case Kind::Bool: return b_ ? 1.0 : 0.0;
    case Kind::Int: return static_cast<double>(i_);
    case Kind::UInt: return static_cast<double>(u_);
    case Kind::Double: return d_;
    case Kind::String: return text::doubleValue(str());
    default: return 0.0;
  }
}

const std::string& Value::str() const noexcept {
  return kind_ == Kind::String ? *static_cast<const std::string*>(ref_.get()) : kEmptyString;
}

std::string Value::stringValue() const {
  switch (kind_) {
    case Kind::String: return str();
    case Kind::Bool: return b_ ? "1" : "0";
    case Kind::Int: return std::to_string(i_);
    case Kind::UInt: return std::to_string(u_);
    case Kind::Double: return text::doubleText(d_);
    default: return std::string();
  }
}

const Bytes& Value::bytes() const noexcept {
  return kind_ == Kind::Data ? *static_cast<const Bytes*>(ref_.get()) : kEmptyBytes;
}

std::shared_ptr<Object> Value::object() const noexcept {
  if (kind_ != Kind::Object) return nullptr;
  return std::static_pointer_cast<Object>(ref_);
}

const Callback* Value::callbackFunction() const noexcept {
  return kind_ == Kind::Callback ? static_cast<const Callback*>(ref_.get()) : nullptr;
}

Value Value::call(const Value& arg) const {
  const Callback* cb = callbackFunction();
  return cb ? (*cb)(arg) : Value();
}

// ---------------------------------------------------------------------------------------------
// Arrays

size_t Value::count() const noexcept {
  if (kind_ == Kind::Array) return static_cast<const ArrayStorage*>(ref_.get())->items.size();
  if (kind_ == Kind::Dictionary) return static_cast<const DictStorage*>(ref_.get())->entries.size();
  return 0;
}

Value Value::at(size_t index) const {
  const auto& v = items();
  // An index past the end, or a Value that is not an array, gives absent.
  return index < v.size() ? v[index] : Value();
}

const std::vector<Value>& Value::items() const& noexcept {
  return kind_ == Kind::Array ? static_cast<const ArrayStorage*>(ref_.get())->items : kEmptyItems;
}

std::vector<Value>* Value::mutableItems() noexcept {
  return kind_ == Kind::Array ? &static_cast<ArrayStorage*>(ref_.get())->items : nullptr;
}

void Value::append(Value v) {
  if (auto* items = mutableItems(); items && !v.isAbsent()) items->push_back(std::move(v));
}

void Value::insert(size_t index, Value v) {
  auto* items = mutableItems();
  if (!items || v.isAbsent()) return;
  // An index past the end appends: inserting at 9 in an array of two puts the item at 2.
  if (index > items->size()) index = items->size();
  items->insert(items->begin() + static_cast<ptrdiff_t>(index), std::move(v));
}

void Value::replace(size_t index, Value v) {
  auto* items = mutableItems();
  // Unlike set() on a dictionary, an absent value here changes nothing and does not remove the
  // item.
  if (!items || index >= items->size() || v.isAbsent()) return;
  (*items)[index] = std::move(v);
}

void Value::removeAt(size_t index) {
  auto* items = mutableItems();
  if (!items || index >= items->size()) return;
  items->erase(items->begin() + static_cast<ptrdiff_t>(index));
}

void Value::removeAll() {
  if (auto* items = mutableItems()) items->clear();
  if (kind_ == Kind::Dictionary) static_cast<DictStorage*>(ref_.get())->clear();
}

void Value::appendAll(const Value& other) {
  auto* mine = mutableItems();
  if (!mine || !other.isArray()) return;
  std::vector<Value> add = other.items();  // a copy: `other` may be this very array
  mine->insert(mine->end(), add.begin(), add.end());
}

bool Value::contains(const Value& item) const { return indexOf(item) >= 0; }

// Compares with ==, so 1.0 is found where 1 is stored. The first match wins, and -1 means none.
int64_t Value::indexOf(const Value& item) const {
  const auto& v = items();
  for (size_t i = 0; i < v.size(); ++i)
    if (v[i] == item) return static_cast<int64_t>(i);
  return -1;
}

// ---------------------------------------------------------------------------------------------
// Dictionaries

Value Value::get(const Value& key) const {
  if (kind_ != Kind::Dictionary) return Value();
  const Value* v = static_cast<const DictStorage*>(ref_.get())->find(key);
  return v ? *v : Value();
}

void Value::set(const Value& key, Value v) {
  // An absent key is ignored, while a null value is stored like any other.
  if (kind_ != Kind::Dictionary || key.isAbsent()) return;
  auto* d = static_cast<DictStorage*>(ref_.get());
  if (v.isAbsent())
    d->remove(key);
  else
    d->set(key, std::move(v));
}

void Value::remove(const Value& key) {
  if (kind_ == Kind::Dictionary) static_cast<DictStorage*>(ref_.get())->remove(key);
}

void Value::addEntries(const Value& other) {
  // With shared storage every entry is already there, and the loop would write into the vector it
  // is walking.
  if (kind_ != Kind::Dictionary || !other.isDictionary() || ref_ == other.ref_) return;
  auto* d = static_cast<DictStorage*>(ref_.get());
  for (const auto& [k, v] : other.entries()) d->set(k, v);
}

bool Value::hasKey(const Value& key) const {
  return kind_ == Kind::Dictionary && static_cast<const DictStorage*>(ref_.get())->find(key) != nullptr;
}

// A reference to the live storage: adding or removing entries during a walk over it invalidates
// the walk.
const std::vector<std::pair<Value, Value>>& Value::entries() const& noexcept {
  return kind_ == Kind::Dictionary ? static_cast<const DictStorage*>(ref_.get())->entries : kEmptyEntries;
}

std::vector<Value> Value::keys() const {
  std::vector<Value> out;
  for (const auto& e : entries()) out.push_back(e.first);
  return out;
}

std::vector<Value> Value::values() const {
  std::vector<Value> out;
  for (const auto& e : entries()) out.push_back(e.second);
  return out;
}

// ---------------------------------------------------------------------------------------------
// Equality and copies

bool Value::operator==(const Value& o) const {
  // Comes before the comparison of kinds, so that an Int 1 equals a Double 1.0.
  if (isNumber() && o.isNumber()) return numbersEqual(*this, o);
  if (kind_ != o.kind_) return false;
  switch (kind_) {
    case Kind::Absent:
    case Kind::Null: return true;
    case Kind::String: return str() == o.str();
    case Kind::Data: return bytes() == o.bytes();
    case Kind::Array: {
      if (ref_ == o.ref_) return true;
      const auto &a = items(), &b = o.items();
      if (a.size() != b.size()) return false;
      for (size_t i = 0; i < a.size(); ++i)
        if (a[i] != b[i]) return false;
      return true;
    }
    case Kind::Dictionary: {
      if (ref_ == o.ref_) return true;
      // With equal counts it is enough to find each key of this side in the other with an equal
      // value. Insertion order plays no part.
      if (count() != o.count()) return false;
      const auto* od = static_cast<const DictStorage*>(o.ref_.get());
      for (const auto& [k, v] : entries()) {
        const Value* ov = od->find(k);
        if (!ov || *ov != v) return false;
      }
      return true;
    }
    case Kind::Object:
    case Kind::Callback: return ref_ == o.ref_;
    default: return false;
  }
}

bool Value::sameAs(const Value& o) const noexcept {
  // Anything with storage is compared by identity, so two texts "a" made separately are equal but
  // not the same. Plain scalars have no identity and compare by value.
  if (ref_ || o.ref_) return ref_ == o.ref_;
  return *this == o;
}

size_t Value::hash() const {
  switch (kind_) {
    case Kind::Absent: return 0;
    case Kind::Null: return 1;
    case Kind::Bool:
    case Kind::Int:
    case Kind::UInt:
    case Kind::Double: {
      // Equal values must hash alike, so each number goes through double: 1, 1u and 1.0 agree.
      // Large neighbours such as 2^53 and 2^53 + 1 may share a hash, and == then separates them.
      double d = doubleValue();
      if (d == std::floor(d) && std::fabs(d) < 9.2e18) return std::hash<int64_t>()(static_cast<int64_t>(d));
      return std::hash<double>()(d);
    }
    case Kind::String: return std::hash<std::string>()(str());
    case Kind::Data: return std::hash<std::string_view>()(
        std::string_view(reinterpret_cast<const char*>(bytes().data()), bytes().size()));
    case Kind::Array:
    // Only the kind and count take part, so equal containers agree at little cost, and all arrays
    // of two items collide.
    case Kind::Dictionary: return count() * 31 + static_cast<size_t>(kind_);
    default: return std::hash<const void*>()(ref_.get());
  }
}

Value Value::copy() const {
  // Copies one level. After copying {list: {1}}, a key added to the copy stays there, but an item
  // appended to the inner list shows in both.
  if (kind_ == Kind::Array) return array(items());
  if (kind_ == Kind::Dictionary) {
    Value v = dictionary();
    for (const auto& [k, val] : entries()) v.set(k, val);
    return v;
  }
  return *this;
}

Value Value::deepCopy() const {
  if (kind_ == Kind::Array) {
    Value v = array();
    // Rebuilds nested arrays and dictionaries at every level. Texts, data, objects, callbacks and
    // dictionary keys are still shared with the source.
    for (const auto& i : items()) v.append(i.deepCopy());
    return v;
  }
  if (kind_ == Kind::Dictionary) {
    Value v = dictionary();
    for (const auto& [k, val] : entries()) v.set(k, val.deepCopy());
    return v;
  }
  return *this;
}

// ---------------------------------------------------------------------------------------------
// Description

std::string Value::description() const {
  std::string out;
  // A text described by itself is not nested and so comes without quotes or escapes.
  describe(out, 0, false);
  return out;
}

// A container at nesting level L starts with its own indent (4 L spaces) even when it follows
// "key = " or a list item's indent, as the platform prints nested collections; its entries sit
// one level deeper and its closing bracket at its own indent.
void Value::describe(std::string& out, int indent, bool nested) const {
  auto pad = [&](int n) { out.append(static_cast<size_t>(n) * 4, ' '); };
  // A container that holds itself would recurse forever: stop at a depth no real data reaches.
  if (indent > 1000 && (kind_ == Kind::Array || kind_ == Kind::Dictionary)) {
    out += "...";
    return;
  }
  switch (kind_) {
    case Kind::Absent: out += "(null)"; break;
    case Kind::Null: out += "<null>"; break;
    case Kind::String: out += nested && needsQuotes(str()) ? quoted(str()) : str(); break;
    case Kind::Data: {
      out += '<';
      const auto& b = bytes();
      static const char* kHex = "0123456789abcdef";
      for (size_t i = 0; i < b.size(); ++i) {
        // A space before every fifth byte: 1, 2, 3, 4, 5 print as <01020304 05>.
        if (i && i % 4 == 0) out += ' ';
        out += kHex[b[i] >> 4];
        out += kHex[b[i] & 15];
      }
      out += '>';
      break;
    }
    case Kind::Array: {
      const auto& v = items();
      pad(indent);
      out += "(\n";
      for (size_t i = 0; i < v.size(); ++i) {
        // A nested container adds its own indent after this one, so the bracket of an array inside
        // an array follows eight spaces.
        pad(indent + 1);
        v[i].describe(out, indent + 1, true);
        // Items are separated by commas, with none after the last, while each dictionary entry
        // below ends with a semicolon.
        out += i + 1 < v.size() ? ",\n" : "\n";
      }
      pad(indent);
      out += ")";
      break;
    }
    case Kind::Dictionary: {
      pad(indent);
      out += "{\n";
      for (const auto& [k, val] : entries()) {
        pad(indent + 1);
        k.describe(out, indent + 1, true);
        out += " = ";
        val.describe(out, indent + 1, true);
        out += ";\n";
      }
      pad(indent);
      out += "}";
      break;
    }
    case Kind::Object: out += object()->description(); break;
    case Kind::Callback: out += "<callback>"; break;
    // Numbers and bools print as their stringValue(), so true prints as 1.
    default: out += stringValue(); break;
  }
}

const char* Value::kindName(Kind k) noexcept {
  switch (k) {
    case Kind::Absent: return "absent";
    case Kind::Null: return "null";
    case Kind::Bool: return "bool";
    case Kind::Int: return "int";
    case Kind::UInt: return "uint";
    case Kind::Double: return "double";
    case Kind::String: return "string";
    case Kind::Data: return "data";
    case Kind::Array: return "array";
    case Kind::Dictionary: return "dictionary";
    case Kind::Object: return "object";
    case Kind::Callback: return "callback";
  }
  // Reached only for a number outside the enum. The switch has no default case, so a compiler that
  // warns about unhandled enum values can point out a new kind without a name.
  return "?";
}

std::ostream& operator<<(std::ostream& os, const Value& v) { return os << v.description(); }

}  // namespace fnd
