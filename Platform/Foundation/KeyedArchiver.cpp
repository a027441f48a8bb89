#include "Foundation/KeyedArchiver.h"

#include <charconv>
#include <cmath>
#include <unordered_map>
#include <vector>

#include "Foundation/FileSystem.h"
#include "Foundation/PropertyList.h"

// Archive layout (a binary property list):
//   { "$archiver": "fnd.KeyedArchiver", "$version": 1,
//     "$top": <root>,
//     "$objects": [ { "$class": "StockItem", "$values": { key: <value>, ... } }, ... ] }
// A <value> is a text, integer, real, flag or data as it is, or an array of <value>s, or a
// one-entry dictionary for what a property list cannot hold as such:
//   { "$ref": index into $objects }   { "$null": true }   { "$uint": "decimal text" }
//   { "$dict": [ key1, value1, key2, value2, ... ] }   (any key kind, order kept)

namespace fnd {

namespace {

constexpr const char* kArchiverName = "fnd.KeyedArchiver";
constexpr int64_t kVersion = 1;
// Nesting bounds: deeper input is refused rather than risking the stack.
constexpr int kMaxObjectDepth = 256;

void setError(std::string* error, const std::string& message) {
  if (error) *error = message;
}

Value tagged(const char* tag, Value v) { return Value::dictionary({{tag, std::move(v)}}); }

}  // namespace

// ---------------------------------------------------------------------------------------------
// Writing

namespace detail {

struct ArchiveWriter {
  Value objects = Value::array();
  std::unordered_map<const Object*, int64_t> ids;
  std::string error;  // non-empty once failed
  int objectDepth = 0;

  bool failed() const { return !error.empty(); }
  void fail(const std::string& message) {
    if (error.empty()) error = message.empty() ? "archiving failed" : message;
  }

  Value encodeObject(const Object& object) {
    auto found = ids.find(&object);
    if (found != ids.end()) return tagged("$ref", found->second);
    auto* coding = dynamic_cast<const Coding*>(&object);
    if (!coding) {
      fail("class " + std::string(object.className()) + " does not adopt Coding");
      return Value();
    }
    if (objectDepth >= kMaxObjectDepth) {
      fail("objects nested too deeply");
      return Value();
    }
    // The id is taken before the values are encoded, so a reference back to this object
    // (a cycle) finds it.
    int64_t id = static_cast<int64_t>(objects.count());
    ids.emplace(&object, id);
    Value values = Value::dictionary();
    objects.append(Value::dictionary({{"$class", std::string(object.className())}, {"$values", values}}));
    ++objectDepth;
    KeyedArchiver coder(*this, values);
    coding->encodeWithCoder(coder);
    --objectDepth;
    return tagged("$ref", id);
  }

  Value encodeValue(const Value& v, int depth) {
    if (failed()) return Value();
    if (depth > kMaxObjectDepth) {
      fail("values nested too deeply");
      return Value();
    }
    switch (v.kind()) {
      case Value::Kind::Absent:
        return Value();
      case Value::Kind::Null:
        return tagged("$null", true);
      case Value::Kind::Bool:
      case Value::Kind::Int:
      case Value::Kind::Double:
      case Value::Kind::String:
      case Value::Kind::Data:
        return v;
      case Value::Kind::UInt:
        return tagged("$uint", std::to_string(v.uintValue()));
      case Value::Kind::Array: {
        Value out = Value::array();
        for (const auto& item : v.items()) {
          Value e = encodeValue(item, depth + 1);
          if (failed()) return Value();
          out.append(std::move(e));
        }
        return out;
      }
      case Value::Kind::Dictionary: {
        Value flat = Value::array();
        for (const auto& [key, item] : v.entries()) {
          Value k = encodeValue(key, depth + 1);
          Value e = encodeValue(item, depth + 1);
          if (failed()) return Value();
          flat.append(std::move(k));
          flat.append(std::move(e));
        }
        return tagged("$dict", flat);
      }
      case Value::Kind::Object: {
        auto object = v.object();
        return object ? encodeObject(*object) : Value();
      }
      case Value::Kind::Callback:
        fail("a callback cannot be archived");
        return Value();
    }
    return Value();
  }

  Bytes finish(const Value& top, std::string* errorOut) {
    if (failed() || top.isAbsent()) {
      setError(errorOut, failed() ? error : "nothing to archive");
      return {};
    }
    Value archive = Value::dictionary({{"$archiver", kArchiverName},
                                       {"$version", kVersion},
                                       {"$top", top},
                                       {"$objects", objects}});
    std::string plistError;
    Bytes bytes = plist::write(archive, plist::Format::Binary, &plistError);
    if (bytes.empty()) setError(errorOut, "property list: " + plistError);
    return bytes;
  }
};

}  // namespace detail

KeyedArchiver::KeyedArchiver(detail::ArchiveWriter& writer, Value values)
    : writer_(writer), values_(std::move(values)) {}

void KeyedArchiver::encode(const std::string& key, const Value& value) {
  if (writer_.failed()) return;
  Value encoded = writer_.encodeValue(value, 0);
  if (!writer_.failed()) values_.set(key, std::move(encoded));
}

void KeyedArchiver::failWithError(const std::string& message) { writer_.fail(message); }

Bytes archivedData(const Value& root, std::string* error) {
  detail::ArchiveWriter writer;
  Value top = writer.encodeValue(root, 0);
  return writer.finish(top, error);
}

Bytes archivedData(const Object& root, std::string* error) {
  detail::ArchiveWriter writer;
  Value top = writer.encodeObject(root);
  return writer.finish(top, error);
}

// ---------------------------------------------------------------------------------------------
// Reading

namespace detail {

struct ArchiveReader {
  enum class State : uint8_t { Created, Initialising, Ready };
  struct Entry {
    std::shared_ptr<Object> object;
    Coding* coding = nullptr;
    Value values;  // decoded values by key
    State state = State::Created;
  };

  const ClassRegistry& registry;
  std::vector<Entry> entries;
  std::unordered_map<const Object*, size_t> indexOf;
  std::string error;
  int initDepth = 0;

  explicit ArchiveReader(const ClassRegistry& r) : registry(r) {}

  bool failed() const { return !error.empty(); }
  void fail(const std::string& message) {
    if (error.empty()) error = message.empty() ? "unarchiving failed" : message;
  }

  // Phase 1: every object of the table is created (none initialised yet).
  bool createObjects(const Value& table) {
    if (!table.isArray()) return fail("no object table"), false;
    entries.resize(table.count());
    for (size_t i = 0; i < table.count(); ++i) {
      const Value& e = table.items()[i];
      const Value name = e.get("$class");
      if (!e.isDictionary() || !name.isString() || !e.get("$values").isDictionary())
        return fail("damaged object entry"), false;
      auto object = registry.create(name.str());
      if (!object) return fail("unknown class " + name.str()), false;
      auto* coding = dynamic_cast<Coding*>(object.get());
      if (!coding) return fail("class " + name.str() + " does not adopt Coding"), false;
      indexOf.emplace(object.get(), i);
      entries[i].object = std::move(object);
      entries[i].coding = coding;
    }
    return true;
  }

  // Phase 2: the stored form back to values, references to the created objects. Objects are
  // not initialised here, so a damaged archive is refused before any initWithCoder runs.
  Value decodeValue(const Value& v, int depth) {
    if (failed()) return Value();
    if (depth > kMaxObjectDepth) return fail("values nested too deeply"), Value();
    switch (v.kind()) {
      case Value::Kind::Double:
        // No archive written here holds NaN or an infinity (a property list cannot store one),
        // and an object that read one could never be archived again.
        if (!std::isfinite(v.doubleValue())) return fail("number " + v.stringValue() + " is not finite"), Value();
        return v;
      case Value::Kind::Bool:
      case Value::Kind::Int:
      case Value::Kind::UInt:
      case Value::Kind::String:
      case Value::Kind::Data:
        return v;
      case Value::Kind::Array: {
        Value out = Value::array();
        for (const auto& item : v.items()) {
          Value d = decodeValue(item, depth + 1);
          if (failed()) return Value();
          out.append(std::move(d));
        }
        return out;
      }
      case Value::Kind::Dictionary:
        return decodeTagged(v, depth);
      default:
        return fail("damaged value"), Value();
    }
  }

  Value decodeTagged(const Value& v, int depth) {
    if (v.count() != 1) return fail("damaged value"), Value();
    const auto& [tagValue, body] = v.entries().front();
    const std::string& tag = tagValue.str();
    if (tag == "$ref") {
      if (!body.isInteger() || body.isBool() || body.intValue() < 0 ||
          static_cast<uint64_t>(body.intValue()) >= entries.size())
        return fail("damaged object reference"), Value();
      return Value(entries[static_cast<size_t>(body.intValue())].object);
    }
    if (tag == "$null") return Value::null();
    if (tag == "$uint") {
      const std::string& digits = body.str();
      unsigned long long n = 0;
      auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), n);
      if (!body.isString() || digits.empty() || ec != std::errc() || end != digits.data() + digits.size())
        return fail("damaged unsigned number"), Value();
      return Value(n);
    }
    if (tag == "$dict") {
      if (!body.isArray() || body.count() % 2 != 0) return fail("damaged dictionary"), Value();
      Value out = Value::dictionary();
      const auto& flat = body.items();
      for (size_t i = 0; i < flat.size(); i += 2) {
        Value key = decodeValue(flat[i], depth + 1);
        Value item = decodeValue(flat[i + 1], depth + 1);
        if (failed()) return Value();
        if (!key.isString() && !(key.isNumber() && !key.isBool()))
          return fail("damaged dictionary key"), Value();
        out.set(key, std::move(item));
      }
      return out;
    }
    return fail("damaged value"), Value();
  }

  bool decodeObjectValues(const Value& table) {
    for (size_t i = 0; i < entries.size(); ++i) {
      Value values = Value::dictionary();
      for (const auto& [key, stored] : table.items()[i].get("$values").entries()) {
        if (!key.isString()) return fail("damaged object entry"), false;
        Value d = decodeValue(stored, 0);
        if (failed()) return false;
        values.set(key, std::move(d));
      }
      entries[i].values = std::move(values);
    }
    return true;
  }

  Entry* entryOf(const Object* object) {
    auto it = indexOf.find(object);
    return it == indexOf.end() ? nullptr : &entries[it->second];
  }

  // Phase 3, on demand: an object is initialised when it is first handed out, so an
  // initWithCoder sees its children complete (a cycle sees its ancestor still initialising).
  void ensureReady(const Value& v, int depth) {
    if (failed()) return;
    if (depth > kMaxObjectDepth) return fail("values nested too deeply");
    switch (v.kind()) {
      case Value::Kind::Object:
        if (Entry* e = entryOf(v.object().get())) initialise(*e);
        return;
      case Value::Kind::Array:
        for (const auto& item : v.items()) ensureReady(item, depth + 1);
        return;
      case Value::Kind::Dictionary:
        for (const auto& [key, item] : v.entries()) ensureReady(item, depth + 1);
        return;
      default:
        return;
    }
  }

  void initialise(Entry& e) {
    if (e.state != State::Created) return;
    if (initDepth >= kMaxObjectDepth) return fail("objects nested too deeply");
    e.state = State::Initialising;
    ++initDepth;
    KeyedUnarchiver coder(*this, e.values);
    e.coding->initWithCoder(coder);
    --initDepth;
    e.state = State::Ready;
  }
};

}  // namespace detail

KeyedUnarchiver::KeyedUnarchiver(detail::ArchiveReader& reader, Value values)
    : reader_(reader), values_(std::move(values)) {}

bool KeyedUnarchiver::containsValue(const std::string& key) const { return values_.hasKey(key); }

Value KeyedUnarchiver::decode(const std::string& key) const {
  Value v = values_.get(key);
  reader_.ensureReady(v, 0);
  return reader_.failed() ? Value() : v;
}

std::shared_ptr<Object> KeyedUnarchiver::decodeObject(const std::string& key) const {
  return decode(key).object();
}

void KeyedUnarchiver::failWithError(const std::string& message) const { reader_.fail(message); }

Value unarchiveValue(const Bytes& data, std::string* error, const ClassRegistry& registry) {
  if (data.empty()) return setError(error, "no archive data"), Value();
  std::string plistError;
  Value archive = plist::read(data, &plistError);
  if (!archive.isDictionary())
    return setError(error, plistError.empty() ? "not an archive" : "property list: " + plistError), Value();
  Value version = archive.get("$version");
  if (archive.get("$archiver").str() != kArchiverName || !version.isInteger() || version.isBool())
    return setError(error, "not an archive"), Value();
  if (version.intValue() != kVersion)
    return setError(error, "unsupported archive version " + std::to_string(version.intValue())), Value();

  detail::ArchiveReader reader(registry);
  const Value table = archive.get("$objects");
  Value top;
  if (reader.createObjects(table) && reader.decodeObjectValues(table)) {
    top = reader.decodeValue(archive.get("$top"), 0);
    reader.ensureReady(top, 0);
  }
  if (reader.failed()) return setError(error, reader.error), Value();
  return top;
}

std::shared_ptr<Object> unarchiveObject(const Bytes& data, std::string* error,
                                        const ClassRegistry& registry) {
  Value top = unarchiveValue(data, error, registry);
  if (!top.isAbsent() && !top.isObject()) setError(error, "the archive's root is no object");
  return top.object();
}

bool archiveRootObject(const Value& root, const std::string& path, std::string* error) {
  Bytes bytes = archivedData(root, error);
  if (bytes.empty()) return false;
  if (!fs::writeAtomically(path, bytes)) return setError(error, "cannot write " + path), false;
  return true;
}

bool archiveRootObject(const Object& root, const std::string& path, std::string* error) {
  Bytes bytes = archivedData(root, error);
  if (bytes.empty()) return false;
  if (!fs::writeAtomically(path, bytes)) return setError(error, "cannot write " + path), false;
  return true;
}

Value unarchiveValueWithFile(const std::string& path, std::string* error,
                             const ClassRegistry& registry) {
  auto bytes = fs::readFile(path);
  if (!bytes) return setError(error, "cannot read " + path), Value();
  return unarchiveValue(*bytes, error, registry);
}

std::shared_ptr<Object> unarchiveObjectWithFile(const std::string& path, std::string* error,
                                                const ClassRegistry& registry) {
  Value top = unarchiveValueWithFile(path, error, registry);
  if (!top.isAbsent() && !top.isObject()) setError(error, "the archive's root is no object");
  return top.object();
}

}  // namespace fnd
