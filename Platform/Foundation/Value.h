#pragma once
// fnd::Value: the one dynamic value of the program. Message dictionaries, JSON, property lists
// and user defaults all travel as Values.
//
// - Absent (no value: a missing key, an index out of range) is distinct from the null object
//   (Value::null(), what JSON null reads as).
// - Arrays and dictionaries are shared and mutable in place: copying a Value copies a reference,
//   so two holders of one dictionary see each other's writes. copy() and deepCopy() make new
//   containers.
// - Dictionaries keep insertion order; keys are strings or numbers (1 and 1.0 are one key).
// - Accessors never throw: a wrong kind answers absent, 0, false or an empty text.
// - Like the platform's mutable collections, a container is not locked: threads that share one
//   must take turns (the requester fills it, then hands it over).

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace fnd {

class Object;
class Value;

using Bytes = std::vector<uint8_t>;
// A callback kept in a value: takes one argument value, answers a value (absent when it has
// nothing to say).
using Callback = std::function<Value(const Value&)>;

class Value {
 public:
  enum class Kind : uint8_t {
    Absent,
    Null,
    Bool,
    Int,
    UInt,
    Double,
    String,
    Data,
    Array,
    Dictionary,
    Object,
    Callback,
  };

  class ArrayStorage;
  class DictStorage;

  Value() noexcept;  // absent
  Value(std::nullptr_t) noexcept;  // absent as well (a nil object)
  Value(bool b) noexcept;
  Value(int i) noexcept;
  Value(long i) noexcept;
  Value(long long i) noexcept;
  Value(unsigned i) noexcept;
  Value(unsigned long i) noexcept;
  Value(unsigned long long i) noexcept;
  Value(double d) noexcept;
  // Keeps the float's shortest decimal (0.1f becomes the double 0.1), so that it prints and
  // compares as the number written in the source.
  Value(float f) noexcept;
  Value(const char* s);
  Value(char* s) : Value(static_cast<const char*>(s)) {}
  // Any other raw pointer would silently turn into a bool: refused at compile time.
  template <class T, std::enable_if_t<!std::is_same_v<std::remove_cv_t<T>, char>, int> = 0>
  Value(T*) = delete;
  Value(std::string s);
  Value(std::string_view s);
  Value(std::shared_ptr<Object> obj);
  template <class T, class = std::enable_if_t<std::is_base_of_v<Object, T> && !std::is_same_v<T, Object>>>
  Value(std::shared_ptr<T> obj) : Value(std::static_pointer_cast<Object>(std::move(obj))) {}

  Value(const Value&) = default;
  Value(Value&&) noexcept = default;
  Value& operator=(const Value&) = default;
  Value& operator=(Value&&) noexcept = default;
  ~Value();

  static Value null();
  static Value data(Bytes bytes);
  static Value data(const void* p, size_t n);
  static Value array();
  static Value array(std::initializer_list<Value> items);
  static Value array(std::vector<Value> items);
  static Value dictionary();
  static Value dictionary(std::initializer_list<std::pair<Value, Value>> entries);
  static Value callback(Callback cb);

  // ---- kind ----
  Kind kind() const noexcept { return kind_; }
  bool isAbsent() const noexcept { return kind_ == Kind::Absent; }
  bool isNull() const noexcept { return kind_ == Kind::Null; }
  // Absent or the null object: "no usable value".
  bool isNil() const noexcept { return kind_ == Kind::Absent || kind_ == Kind::Null; }
  bool isBool() const noexcept { return kind_ == Kind::Bool; }
  bool isNumber() const noexcept {
    return kind_ == Kind::Bool || kind_ == Kind::Int || kind_ == Kind::UInt || kind_ == Kind::Double;
  }
  bool isInteger() const noexcept { return kind_ == Kind::Int || kind_ == Kind::UInt || kind_ == Kind::Bool; }
  bool isDouble() const noexcept { return kind_ == Kind::Double; }
  bool isString() const noexcept { return kind_ == Kind::String; }
  bool isData() const noexcept { return kind_ == Kind::Data; }
  bool isArray() const noexcept { return kind_ == Kind::Array; }
  bool isDictionary() const noexcept { return kind_ == Kind::Dictionary; }
  bool isObject() const noexcept { return kind_ == Kind::Object; }
  bool isCallback() const noexcept { return kind_ == Kind::Callback; }
  explicit operator bool() const noexcept { return !isAbsent(); }

  // ---- scalars (tolerant: strings are parsed leniently, other kinds give 0/false) ----
  bool boolValue() const;
  int64_t intValue() const;
  uint64_t uintValue() const;
  double doubleValue() const;
  // The string itself, or the empty string when this is no string.
  const std::string& str() const noexcept;
  // A string's text; a number's decimal text ("12", "3.5", bools "1"/"0"); otherwise "".
  std::string stringValue() const;
  // The bytes of a data value (a string's UTF-8 bytes are not data: empty).
  const Bytes& bytes() const noexcept;
  std::shared_ptr<Object> object() const noexcept;
  template <class T>
  std::shared_ptr<T> objectAs() const noexcept {
    return std::dynamic_pointer_cast<T>(object());
  }
  // Runs a callback value with one argument; absent when this is no callback.
  Value call(const Value& arg = Value()) const;
  const Callback* callbackFunction() const noexcept;

  // ---- containers: arrays ----
  size_t count() const noexcept;  // items of an array or entries of a dictionary, else 0
  Value at(size_t index) const;   // absent when out of range or not an array
  // Any integer type indexes an array (a negative index answers absent).
  template <class I, std::enable_if_t<std::is_integral_v<I> && !std::is_same_v<I, bool>, int> = 0>
  Value operator[](I index) const {
    if constexpr (std::is_signed_v<I>) {
      if (index < 0) return Value();
    }
    return at(static_cast<size_t>(index));
  }
  void append(Value v);           // no-op unless an array; absent values are not added
  void appendAll(const Value& array);  // appends the items of another array (itself included)
  void insert(size_t index, Value v);  // clamps the index to the end
  void replace(size_t index, Value v);
  void removeAt(size_t index);
  void removeAll();               // arrays and dictionaries
  bool contains(const Value& item) const;  // array membership by equality
  int64_t indexOf(const Value& item) const;  // -1 when missing
  // The items of an array (empty for other kinds). The reference stays valid while the array
  // lives and is not resized; a temporary's items come as a copy (a reference would dangle at
  // the end of the full expression, e.g. in `for (auto& v : f().items())`).
  const std::vector<Value>& items() const& noexcept;
  std::vector<Value> items() const&& { return items(); }
  std::vector<Value>* mutableItems() noexcept;

  // ---- containers: dictionaries ----
  Value get(const Value& key) const;  // absent when missing or not a dictionary
  Value operator[](const char* key) const { return get(Value(key)); }
  Value operator[](const std::string& key) const { return get(Value(key)); }
  Value operator[](std::string_view key) const { return get(Value(key)); }
  // Sets or replaces (keeping the key's place); an absent value removes the key.
  void set(const Value& key, Value v);
  void remove(const Value& key);
  // Sets every entry of another dictionary, in its order.
  void addEntries(const Value& dictionary);
  bool hasKey(const Value& key) const;
  std::vector<Value> keys() const;
  std::vector<Value> values() const;
  // The entries of a dictionary in order (empty for other kinds); a temporary's come as a copy.
  const std::vector<std::pair<Value, Value>>& entries() const& noexcept;
  std::vector<std::pair<Value, Value>> entries() const&& { return entries(); }

  // Typed lookups on a dictionary, tolerant like the platform's readers.
  std::string stringFor(const Value& key) const { return get(key).stringValue(); }
  int64_t intFor(const Value& key) const { return get(key).intValue(); }
  double doubleFor(const Value& key) const { return get(key).doubleValue(); }
  bool boolFor(const Value& key) const { return get(key).boolValue(); }

  // ---- identity, equality, copies ----
  // Deep equality: numbers compare by exact value across kinds (1 == 1u == 1.0 == true, 2 is not
  // true), containers item by item (dictionaries whatever their order), objects and callbacks by
  // identity. Absent equals only absent, the null object only the null object.
  bool operator==(const Value& other) const;
  bool operator!=(const Value& other) const { return !(*this == other); }
  // Same container (or same object) rather than equal contents.
  bool sameAs(const Value& other) const noexcept;
  size_t hash() const;
  // A new container with the same items (items themselves shared); scalars copy as they are.
  Value copy() const;
  // New containers all the way down.
  Value deepCopy() const;

  // The text "%@" prints for this value: strings as they are, numbers in decimal ("12", "3.5",
  // bools "1"/"0"), absent as "(null)", the null object as "<null>", data as "<0a1b2c3d 4e>",
  // arrays as "(\n    1,\n    2\n)" and dictionaries as "{\n    key = value;\n}". Texts inside
  // containers are quoted where they need it; a nested container is indented 4 spaces a level
  // and, as the platform prints it, starts with its own indent after "key = " or in a list.
  // A container that holds itself prints "..." once 1000 levels deep.
  std::string description() const;

  static const char* kindName(Kind k) noexcept;

 private:
  void describe(std::string& out, int indent, bool nested) const;

  Kind kind_;
  union {
    bool b_;
    int64_t i_;
    uint64_t u_;
    double d_;
  };
  // Strings, data, containers, objects and callbacks live behind one shared pointer.
  std::shared_ptr<void> ref_;
};

std::ostream& operator<<(std::ostream& os, const Value& v);

struct ValueHash {
  size_t operator()(const Value& v) const { return v.hash(); }
};

}  // namespace fnd
