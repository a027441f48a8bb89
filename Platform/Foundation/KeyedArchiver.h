#pragma once
// Keyed archiving: model objects that adopt fnd::Coding are turned into bytes (a binary
// property list) by key, and re-created from them through the class registry.
//
//   class StockItem : public fnd::Object, public fnd::Coding {
//     FND_CLASS(StockItem)
//    public:
//     void encodeWithCoder(fnd::KeyedArchiver& c) const override {
//       c.encode("code", code_); c.encode("price", price_); c.encode("quote", quote_);
//     }
//     void initWithCoder(const fnd::KeyedUnarchiver& c) override {
//       code_ = c.decodeString("code"); price_ = c.decodeDouble("price");
//       quote_ = c.decodeObjectAs<Quote>("quote");
//     }
//   };
//   registry.add<StockItem>();   // unarchiving creates objects by their class name
//
// Values of every kind but callbacks can be encoded: texts, numbers (the kind is kept), flags,
// data, the null object, arrays and dictionaries (also with number keys), and objects that
// adopt Coding, also inside containers. An object reached several times is stored once and
// decodes as one object again (a cycle decodes too: the inner reference sees the outer object
// while that object's initWithCoder is still running). Containers are copied, not shared.
//
// Archiving fails as a whole (empty bytes, false) when the root or any object inside does not
// adopt Coding or a callback is encoded. Unarchiving answers null for missing, damaged or
// foreign data, for a class the registry does not know or cannot create, and for a class that
// does not adopt Coding.

#include <memory>
#include <string>

#include "Foundation/ClassRegistry.h"
#include "Foundation/Object.h"

namespace fnd {

class KeyedArchiver;
class KeyedUnarchiver;
namespace detail {
struct ArchiveWriter;
struct ArchiveReader;
}  // namespace detail

// The coding interface: encode the object's state by key, and restore it into an object made
// by the class's default constructor.
class Coding {
 public:
  virtual ~Coding() = default;
  virtual void encodeWithCoder(KeyedArchiver& coder) const = 0;
  virtual void initWithCoder(const KeyedUnarchiver& coder) = 0;
};

// Handed to encodeWithCoder: collects one object's values.
class KeyedArchiver {
 public:
  KeyedArchiver(const KeyedArchiver&) = delete;
  KeyedArchiver& operator=(const KeyedArchiver&) = delete;

  // Stores `value` under `key` (replacing an earlier one); an absent value stores nothing.
  // Objects (alone or in containers) must adopt Coding, else the whole archive fails.
  void encode(const std::string& key, const Value& value);
  // Makes the whole archive fail (for a state that must not be saved).
  void failWithError(const std::string& message);

 private:
  friend struct detail::ArchiveWriter;
  KeyedArchiver(detail::ArchiveWriter& writer, Value values);
  detail::ArchiveWriter& writer_;
  Value values_;  // encoded values by key
};

// Handed to initWithCoder: reads one object's values. Readers are tolerant like the value
// accessors: a missing key or a value of another kind answers absent, 0, false or "".
class KeyedUnarchiver {
 public:
  KeyedUnarchiver(const KeyedUnarchiver&) = delete;
  KeyedUnarchiver& operator=(const KeyedUnarchiver&) = delete;

  bool containsValue(const std::string& key) const;
  // The value as it was encoded; objects inside are re-created.
  Value decode(const std::string& key) const;
  std::shared_ptr<Object> decodeObject(const std::string& key) const;
  template <class T>
  std::shared_ptr<T> decodeObjectAs(const std::string& key) const {
    return std::dynamic_pointer_cast<T>(decodeObject(key));
  }
  std::string decodeString(const std::string& key) const { return decode(key).stringValue(); }
  int64_t decodeInt(const std::string& key) const { return decode(key).intValue(); }
  double decodeDouble(const std::string& key) const { return decode(key).doubleValue(); }
  bool decodeBool(const std::string& key) const { return decode(key).boolValue(); }
  Bytes decodeData(const std::string& key) const { return decode(key).bytes(); }
  // Rejects the archive: unarchiving then answers null (for data this class cannot accept).
  void failWithError(const std::string& message) const;

 private:
  friend struct detail::ArchiveReader;
  KeyedUnarchiver(detail::ArchiveReader& reader, Value values);
  detail::ArchiveReader& reader_;
  Value values_;
};

// The archive of `root` (an object adopting Coding, or any value containing such objects);
// empty when it cannot be archived (`*error` then says why).
Bytes archivedData(const Object& root, std::string* error = nullptr);
Bytes archivedData(const Value& root, std::string* error = nullptr);
// The root object (or value) re-created from an archive; null (absent) when the bytes are no
// readable archive of this kind.
std::shared_ptr<Object> unarchiveObject(const Bytes& data, std::string* error = nullptr,
                                        const ClassRegistry& registry = ClassRegistry::shared());
Value unarchiveValue(const Bytes& data, std::string* error = nullptr,
                     const ClassRegistry& registry = ClassRegistry::shared());

// Files: the archive replaces the file atomically (nothing is written when archiving fails);
// reading a missing or damaged file answers null.
bool archiveRootObject(const Object& root, const std::string& path, std::string* error = nullptr);
bool archiveRootObject(const Value& root, const std::string& path, std::string* error = nullptr);
std::shared_ptr<Object> unarchiveObjectWithFile(const std::string& path, std::string* error = nullptr,
                                                const ClassRegistry& registry = ClassRegistry::shared());
Value unarchiveValueWithFile(const std::string& path, std::string* error = nullptr,
                             const ClassRegistry& registry = ClassRegistry::shared());

}  // namespace fnd
