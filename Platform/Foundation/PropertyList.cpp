#include "Foundation/PropertyList.h"

#include <plist/plist.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Foundation/FileSystem.h"
#include "Foundation/PropertyListText.h"
#include "Foundation/Text.h"

// Property lists through libplist 2.2. Its nodes keep dictionary entries in insertion order and
// both of its writers emit them in that order, so a dictionary's key order survives a round trip.
//
// Kinds: dictionaries (string keys), arrays, strings, integers, reals, bools and data map one to
// one. Dates read as seconds since 1970 (a Double), keyed-archive UIDs as {"CF$UID" = n}.
// libplist 2.2 keeps integers as 64 bits without a sign flag: they are read as signed, so an
// unsigned value above 2^63-1 cannot be written.

namespace fnd::plist {

namespace {

// Seconds from 1970-01-01 to the property-list reference date 2001-01-01.
constexpr double kReferenceDateOffset = 978307200.0;
// Deeper structures are refused (on both sides) so that neither libplist nor the conversions
// recurse without bound.
constexpr int kMaxDepth = 512;

struct NodeDeleter {
  void operator()(void* node) const { plist_free(static_cast<plist_t>(node)); }
};
using NodePtr = std::unique_ptr<void, NodeDeleter>;

void setError(std::string* error, std::string text) {
  if (error) *error = std::move(text);
}

// Why a value of a kind no property list holds is refused.
std::string unsupportedValueText(const Value& v) {
  return v.isAbsent() ? std::string("a property list cannot hold an absent value")
                      : "a property list cannot hold a " + std::string(Value::kindName(v.kind())) + " value";
}

// A text libplist can carry: valid UTF-8 without NUL (its API takes C strings) and, in XML,
// without the control characters XML cannot hold (its reader would drop them).
const char* badText(const std::string& s, bool xml) {
  if (s.find('\0') != std::string::npos) return "contains a NUL character";
  if (!text::isValidUtf8(s)) return "is not valid UTF-8";
  if (xml) {
    for (unsigned char c : s)
      if (c < 0x20 && c != '\t' && c != '\n' && c != '\r') return "contains a control character";
  }
  return nullptr;
}

class Writer {
 public:
  explicit Writer(bool xml) : xml_(xml) {}
  std::string error;

  plist_t convert(const Value& v, int depth) {
    if (depth > kMaxDepth) return fail("nested too deeply (or a container holds itself)");
    switch (v.kind()) {
      case Value::Kind::Bool: return plist_new_bool(v.boolValue() ? 1 : 0);
      case Value::Kind::Int: return plist_new_uint(static_cast<uint64_t>(v.intValue()));
      case Value::Kind::UInt:
        if (v.uintValue() > static_cast<uint64_t>(std::numeric_limits<int64_t>::max()))
          return fail("integer " + v.stringValue() + " is above 2^63-1");
        return plist_new_uint(v.uintValue());
      case Value::Kind::Double:
        if (!std::isfinite(v.doubleValue())) return fail("number " + v.stringValue() + " is not finite");
        return plist_new_real(v.doubleValue());
      case Value::Kind::String:
        if (const char* why = badText(v.str(), xml_)) return fail(std::string("text ") + why);
        return plist_new_string(v.str().c_str());
      case Value::Kind::Data: {
        const Bytes& b = v.bytes();
        return plist_new_data(reinterpret_cast<const char*>(b.data()), b.size());
      }
      case Value::Kind::Array: {
        NodePtr array(plist_new_array());
        for (const Value& item : v.items()) {
          plist_t node = convert(item, depth + 1);
          if (!node) return nullptr;
          plist_array_append_item(array.get(), node);
        }
        return array.release();
      }
      case Value::Kind::Dictionary: {
        NodePtr dict(plist_new_dict());
        for (const auto& [key, item] : v.entries()) {
          if (!key.isString()) return fail("dictionary key " + key.description() + " is not a text");
          if (const char* why = badText(key.str(), xml_)) return fail(std::string("dictionary key ") + why);
          plist_t node = convert(item, depth + 1);
          if (!node) return nullptr;
          plist_dict_set_item(dict.get(), key.str().c_str(), node);
        }
        return dict.release();
      }
      case Value::Kind::Absent:
      case Value::Kind::Null:
      case Value::Kind::Object:
      case Value::Kind::Callback:
        return fail(unsupportedValueText(v));
    }
    return fail("unknown value kind");
  }

 private:
  bool xml_;
  plist_t fail(std::string text) {
    if (error.empty()) error = std::move(text);
    return nullptr;
  }
};

class Reader {
 public:
  std::string error;

  Value convert(plist_t node, int depth) {
    if (!node) return fail("missing node");
    if (depth > kMaxDepth) return fail("nested too deeply");
    switch (plist_get_node_type(node)) {
      case PLIST_BOOLEAN: {
        uint8_t b = 0;
        plist_get_bool_val(node, &b);
        return Value(b != 0);
      }
      case PLIST_UINT: {
        uint64_t u = 0;
        plist_get_uint_val(node, &u);
        return Value(static_cast<int64_t>(u));
      }
      case PLIST_REAL: {
        double d = 0;
        plist_get_real_val(node, &d);
        return Value(d);
      }
      case PLIST_STRING:
      case PLIST_KEY: {
        uint64_t len = 0;
        const char* p = plist_get_string_ptr(node, &len);
        if (!p) return Value("");
        return Value(text::sanitizeUtf8(std::string_view(p, std::strlen(p))));
      }
      case PLIST_DATA: {
        uint64_t len = 0;
        const char* p = plist_get_data_ptr(node, &len);
        return p ? Value::data(p, static_cast<size_t>(len)) : Value::data(Bytes());
      }
      case PLIST_DATE: {
        int32_t sec = 0, usec = 0;
        plist_get_date_val(node, &sec, &usec);
        return Value(kReferenceDateOffset + sec + usec / 1e6);
      }
      case PLIST_UID: {
        uint64_t u = 0;
        plist_get_uid_val(node, &u);
        return Value::dictionary({{"CF$UID", Value(u)}});
      }
      case PLIST_ARRAY: {
        Value array = Value::array();
        uint32_t n = plist_array_get_size(node);
        for (uint32_t i = 0; i < n; ++i) {
          Value item = convert(plist_array_get_item(node, i), depth + 1);
          if (item.isAbsent()) return Value();
          array.append(std::move(item));
        }
        return array;
      }
      case PLIST_DICT: {
        Value dict = Value::dictionary();
        plist_dict_iter it = nullptr;
        plist_dict_new_iter(node, &it);
        if (!it) return dict;
        for (;;) {
          char* key = nullptr;
          plist_t item = nullptr;
          plist_dict_next_item(node, it, &key, &item);
          if (!item) {
            std::free(key);
            break;
          }
          std::string k = key ? text::sanitizeUtf8(key) : std::string();
          std::free(key);
          Value value = convert(item, depth + 1);
          if (value.isAbsent()) {
            std::free(it);
            return Value();
          }
          dict.set(k, std::move(value));
        }
        std::free(it);
        return dict;
      }
      default:
        return fail("unknown node type");
    }
  }

 private:
  Value fail(std::string text) {
    if (error.empty()) error = std::move(text);
    return Value();
  }
};

// libplist's readers recurse once per nesting level, and its binary reader copies an object each
// time it is referenced again. Both would let a small hostile input exhaust the stack or memory,
// so the nesting and the expanded size are checked before libplist runs.
constexpr uint64_t kMaxNodes = uint64_t{1} << 21;

// XML: counts the nesting of <array> and <dict> tags without parsing (tags inside comments count
// too, which only errs on the side of refusing).
bool xmlTooDeep(std::string_view s) {
  int depth = 0;
  size_t gt = 0;  // position of the next '>' at or after the current tag (npos: none left)
  for (size_t i = s.find('<'); i != std::string_view::npos && i + 1 < s.size(); i = s.find('<', i + 1)) {
    bool closing = s[i + 1] == '/';
    std::string_view name = s.substr(i + (closing ? 2 : 1));
    if (name.substr(0, 5) != "array" && name.substr(0, 4) != "dict") continue;
    if (closing) {
      depth = std::max(0, depth - 1);
      continue;
    }
    if (gt != std::string_view::npos && gt <= i) gt = s.find('>', i);
    if (gt != std::string_view::npos && s[gt - 1] == '/') continue;  // <array/>
    if (++depth > kMaxDepth) return true;
  }
  return false;
}

uint64_t readBigEndian(const unsigned char* p, size_t n) {
  uint64_t v = 0;
  for (size_t i = 0; i < n; ++i) v = (v << 8) | p[i];
  return v;
}

// Binary ("bplist00"): walks the object graph from the top object through the trailer and offset
// table, and answers an error text when the graph is malformed, cyclic, deeper than kMaxDepth or
// larger than kMaxNodes once shared objects are expanded.
std::string checkBinaryGraph(std::string_view data) {
  const auto* s = reinterpret_cast<const unsigned char*>(data.data());
  const size_t size = data.size();
  if (size < 8 + 32) return "truncated";
  const unsigned char* trailer = s + size - 32;
  const size_t offsetSize = trailer[6], refSize = trailer[7];
  const uint64_t count = readBigEndian(trailer + 8, 8), top = readBigEndian(trailer + 16, 8),
                 table = readBigEndian(trailer + 24, 8);
  const size_t end = size - 32;  // objects and the offset table lie before the trailer
  if (offsetSize < 1 || offsetSize > 8 || refSize < 1 || refSize > 8) return "bad trailer";
  if (count == 0 || count > end || top >= count || table < 8 || table > end || (end - table) / offsetSize < count)
    return "bad trailer";

  auto offsetOf = [&](uint64_t obj) { return readBigEndian(s + table + obj * offsetSize, offsetSize); };
  // The count in an object's marker (an integer object follows when the nibble is 0xF); `pos`
  // moves past the marker and count.
  auto countAt = [&](size_t at, size_t& pos, uint64_t& n) -> bool {
    pos = at + 1;
    n = s[at] & 0x0F;
    if (n != 0x0F) return true;
    if (pos >= end || (s[pos] >> 4) != 0x1 || (s[pos] & 0x0F) > 3) return false;
    size_t bytes = size_t{1} << (s[pos] & 0x0F);
    if (pos + 1 + bytes > end) return false;
    n = readBigEndian(s + pos + 1, bytes);
    pos += 1 + bytes;
    return true;
  };
  // A dictionary key must be a text without NUL: libplist hands keys out as C strings and stops
  // the process when one is shorter than its recorded length.
  auto keyIsText = [&](uint64_t obj) -> bool {
    if (obj >= count) return false;
    uint64_t at = offsetOf(obj);
    if (at < 8 || at >= table) return false;
    unsigned kind = s[at] >> 4;
    if (kind != 0x5 && kind != 0x6) return false;
    size_t pos;
    uint64_t n;
    if (!countAt(static_cast<size_t>(at), pos, n)) return false;
    uint64_t unit = kind == 0x5 ? 1 : 2;
    if (n > (end - pos) / unit) return false;
    for (uint64_t i = 0; i < n; ++i) {
      const unsigned char* c = s + pos + i * unit;
      if (c[0] == 0 && (unit == 1 || c[1] == 0)) return false;
    }
    return true;
  };
  // The references of a container object: position of the first and their number (0 for others).
  auto refsOf = [&](uint64_t obj, size_t& pos, uint64_t& n) -> bool {
    uint64_t at = offsetOf(obj);
    if (at < 8 || at >= table) return false;
    unsigned kind = s[at] >> 4;
    n = 0;
    if (kind != 0xA && kind != 0xC && kind != 0xD) return true;
    if (!countAt(static_cast<size_t>(at), pos, n)) return false;
    if (n > (end - pos) / refSize / (kind == 0xD ? 2 : 1)) return false;
    if (kind == 0xD) {
      for (uint64_t i = 0; i < n; ++i)
        if (!keyIsText(readBigEndian(s + pos + i * refSize, refSize))) return false;
      n *= 2;  // keys, then values
    }
    return true;
  };

  enum : uint8_t { kNew, kOpen, kDone };
  std::vector<uint8_t> state(count, kNew);
  std::vector<uint32_t> depth(count, 0);
  std::vector<uint64_t> nodes(count, 0);
  struct Frame {
    uint64_t obj;
    size_t pos;
    uint64_t n, next = 0;
    uint32_t depth = 1;
    uint64_t nodes = 1;
  };
  std::vector<Frame> stack;
  auto open = [&](uint64_t obj) -> std::string {
    Frame f{obj, 0, 0};
    if (!refsOf(obj, f.pos, f.n)) return "damaged object";
    state[obj] = kOpen;
    stack.push_back(f);
    return std::string();
  };
  if (auto e = open(top); !e.empty()) return e;
  while (!stack.empty()) {
    Frame& f = stack.back();
    if (f.next == f.n) {
      state[f.obj] = kDone, depth[f.obj] = f.depth, nodes[f.obj] = f.nodes;
      Frame done = f;
      stack.pop_back();
      if (!stack.empty()) {
        Frame& parent = stack.back();
        parent.depth = std::max(parent.depth, done.depth + 1);
        parent.nodes = std::min(parent.nodes + done.nodes, kMaxNodes + 1);
      }
      continue;
    }
    uint64_t child = readBigEndian(s + f.pos + f.next * refSize, refSize);
    ++f.next;
    if (child >= count) return "reference out of range";
    if (state[child] == kOpen) return "an object contains itself";
    if (state[child] == kDone) {
      f.depth = std::max(f.depth, depth[child] + 1);
      f.nodes = std::min(f.nodes + nodes[child], kMaxNodes + 1);
    } else if (auto e = open(child); !e.empty()) {
      return e;
    }
    if (stack.size() > static_cast<size_t>(kMaxDepth) || stack.back().depth > kMaxDepth) return "nested too deeply";
    if (stack.back().nodes > kMaxNodes) return "too many objects";
  }
  if (nodes[top] > kMaxNodes) return "too many objects";
  return std::string();
}


// ---- XML without libplist's nodes ----
// libplist 2.2 makes a node per value, and its XML writer and reader are slow on long lists (a
// 3.5 MB list of 5,000 dictionaries took about 40 ms to write and 120 ms to read, before the
// conversion to Values). XML is therefore written here straight from the Value, in libplist's
// own layout (header, tab indentation, escapes, "<array/>", "<dict/>"), with the checks of
// Writer. The reader below takes the documents such a writer makes and gives up on anything
// else - comments, CDATA, character references, attributes, dates, data, carriage returns,
// numbers libplist reads in another base - which libplist then reads as before, so what a
// document reads as does not depend on which reader took it.

class XmlWriter {
 public:
  std::string error;
  std::string out;

  bool write(const Value& v, int depth) {
    if (depth > kMaxDepth) return fail("nested too deeply (or a container holds itself)");
    switch (v.kind()) {
      case Value::Kind::Bool:
        indent(depth), out += v.boolValue() ? "<true/>\n" : "<false/>\n";
        return true;
      case Value::Kind::Int:
        return element(depth, "integer", std::to_string(v.intValue()));
      case Value::Kind::UInt:
        if (v.uintValue() > static_cast<uint64_t>(std::numeric_limits<int64_t>::max()))
          return fail("integer " + v.stringValue() + " is above 2^63-1");
        return element(depth, "integer", std::to_string(v.uintValue()));
      case Value::Kind::Double: {
        if (!std::isfinite(v.doubleValue())) return fail("number " + v.stringValue() + " is not finite");
        char buf[64];
        auto r = std::to_chars(buf, buf + sizeof buf, v.doubleValue());
        return element(depth, "real", std::string(buf, r.ptr));
      }
      case Value::Kind::String:
        if (const char* why = badText(v.str(), true)) return fail(std::string("text ") + why);
        indent(depth), out += "<string>", escaped(v.str()), out += "</string>\n";
        return true;
      case Value::Kind::Data:
        data(v.bytes(), depth);
        return true;
      case Value::Kind::Array: {
        if (v.items().empty()) return indent(depth), out += "<array/>\n", true;
        indent(depth), out += "<array>\n";
        for (const Value& item : v.items())
          if (!write(item, depth + 1)) return false;
        indent(depth), out += "</array>\n";
        return true;
      }
      case Value::Kind::Dictionary: {
        if (v.entries().empty()) return indent(depth), out += "<dict/>\n", true;
        indent(depth), out += "<dict>\n";
        for (const auto& [key, item] : v.entries()) {
          if (!key.isString()) return fail("dictionary key " + key.description() + " is not a text");
          if (const char* why = badText(key.str(), true)) return fail(std::string("dictionary key ") + why);
          indent(depth + 1), out += "<key>", escaped(key.str()), out += "</key>\n";
          if (!write(item, depth + 1)) return false;
        }
        indent(depth), out += "</dict>\n";
        return true;
      }
      case Value::Kind::Absent:
      case Value::Kind::Null:
      case Value::Kind::Object:
      case Value::Kind::Callback:
        return fail(unsupportedValueText(v));
    }
    return fail("unknown value kind");
  }

 private:
  bool fail(std::string text) {
    if (error.empty()) error = std::move(text);
    return false;
  }
  void indent(int depth) { out.append(static_cast<size_t>(depth), '\t'); }
  bool element(int depth, const char* tag, const std::string& text) {
    indent(depth), out += '<', out += tag, out += '>', out += text, out += "</", out += tag, out += ">\n";
    return true;
  }
  void escaped(const std::string& s) { xml::appendEscaped(out, s); }
  // Base64 in lines of 68 characters, as libplist lays it out.
  void data(const Bytes& b, int depth) {
    static constexpr char kDigits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string text;
    text.reserve((b.size() + 2) / 3 * 4);
    for (size_t i = 0; i < b.size(); i += 3) {
      const uint32_t n = uint32_t{b[i]} << 16 | (i + 1 < b.size() ? uint32_t{b[i + 1]} << 8 : 0) |
                         (i + 2 < b.size() ? uint32_t{b[i + 2]} : 0);
      text += kDigits[n >> 18 & 63], text += kDigits[n >> 12 & 63];
      text += i + 1 < b.size() ? kDigits[n >> 6 & 63] : '=';
      text += i + 2 < b.size() ? kDigits[n & 63] : '=';
    }
    indent(depth), out += "<data>\n";
    for (size_t at = 0; at < text.size(); at += 68) indent(depth), out.append(text, at, 68), out += '\n';
    indent(depth), out += "</data>\n";
  }
};

class XmlReader {
 public:
  explicit XmlReader(std::string_view s) : s_(s) {}

  // The document's value, or nothing when the document is not one this reader takes.
  std::optional<Value> document() {
    if (take("<?xml")) {
      const size_t end = s_.find("?>", at_);
      if (end == std::string_view::npos) return std::nullopt;
      at_ = end + 2;
      space();
    }
    if (take("<!DOCTYPE")) {
      const size_t end = s_.find('>', at_);
      if (end == std::string_view::npos || s_.substr(at_, end - at_).find_first_of("[<") != std::string_view::npos)
        return std::nullopt;
      at_ = end + 1;
      space();
    }
    if (!take("<plist")) return std::nullopt;
    if (at_ < s_.size() && s_[at_] != '>' && s_[at_] != ' ') return std::nullopt;
    const size_t open = s_.find('>', at_);
    if (open == std::string_view::npos || s_.substr(at_, open - at_).find_first_of("/<") != std::string_view::npos)
      return std::nullopt;
    at_ = open + 1;
    space();
    std::optional<Value> v = value(0);
    if (!v) return std::nullopt;
    space();
    if (!take("</plist>")) return std::nullopt;
    space();
    if (at_ != s_.size()) return std::nullopt;
    return v;
  }

 private:
  std::string_view s_;
  size_t at_ = 0;

  void space() {
    while (at_ < s_.size() && (s_[at_] == ' ' || s_[at_] == '\t' || s_[at_] == '\n' || s_[at_] == '\r')) ++at_;
  }
  bool take(std::string_view token) {
    if (s_.substr(at_, token.size()) != token) return false;
    at_ += token.size();
    return true;
  }
  // The text up to the closing tag `close`, with the five named entities read; nothing when it
  // holds anything else (markup, other references, control characters, invalid UTF-8).
  std::optional<std::string> text(std::string_view close) {
    const size_t end = s_.find('<', at_);
    if (end == std::string_view::npos || s_.substr(end, close.size()) != close) return std::nullopt;
    std::optional<std::string> out = xml::plainText(s_.substr(at_, end - at_));
    if (out) at_ = end + close.size();
    return out;
  }
  // An integer as libplist reads it in base 10 only: an optional minus, no leading zeros, and
  // within 64 signed bits.
  std::optional<Value> integer() {
    const size_t end = s_.find('<', at_);
    if (end == std::string_view::npos || s_.substr(end, 10) != "</integer>") return std::nullopt;
    const std::optional<int64_t> n = xml::plainInteger(s_.substr(at_, end - at_));
    if (!n) return std::nullopt;
    at_ = end + 10;
    return Value(*n);
  }
  std::optional<Value> real() {
    const size_t end = s_.find('<', at_);
    if (end == std::string_view::npos || s_.substr(end, 7) != "</real>") return std::nullopt;
    std::string_view digits = s_.substr(at_, end - at_);
    if (digits.empty() || digits.find_first_not_of("0123456789.-+eE") != std::string_view::npos) return std::nullopt;
    double d = 0;
    auto r = std::from_chars(digits.data(), digits.data() + digits.size(), d);
    if (r.ec != std::errc() || r.ptr != digits.data() + digits.size() || !std::isfinite(d)) return std::nullopt;
    at_ = end + 7;
    return Value(d);
  }

  std::optional<Value> value(int depth) {
    if (depth > kMaxDepth) return std::nullopt;
    if (take("<string>")) {
      auto t = text("</string>");
      return t ? std::optional<Value>(Value(std::move(*t))) : std::nullopt;
    }
    if (take("<string/>")) return Value("");
    if (take("<integer>")) return integer();
    if (take("<real>")) return real();
    if (take("<true/>")) return Value(true);
    if (take("<false/>")) return Value(false);
    if (take("<array/>")) return Value::array();
    if (take("<dict/>")) return Value::dictionary();
    if (take("<array>")) {
      Value array = Value::array();
      for (;;) {
        space();
        if (take("</array>")) return array;
        std::optional<Value> item = value(depth + 1);
        if (!item) return std::nullopt;
        array.append(std::move(*item));
      }
    }
    if (take("<dict>")) {
      Value dict = Value::dictionary();
      for (;;) {
        space();
        if (take("</dict>")) return dict;
        if (!take("<key>")) return std::nullopt;
        std::optional<std::string> key = text("</key>");
        if (!key) return std::nullopt;
        space();
        std::optional<Value> item = value(depth + 1);
        if (!item) return std::nullopt;
        dict.set(Value(std::move(*key)), std::move(*item));
      }
    }
    return std::nullopt;
  }
};

}  // namespace

Bytes write(const Value& value, Format format, std::string* error) {
  if (format == Format::Xml) {
    XmlWriter xml;
    xml.out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
              "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" \"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
              "<plist version=\"1.0\">\n";
    if (!xml.write(value, 0)) {
      setError(error, xml.error.empty() ? "cannot be written as a property list" : xml.error);
      return {};
    }
    xml.out += "</plist>\n";
    return Bytes(xml.out.begin(), xml.out.end());
  }
  Writer writer(false);
  NodePtr root(writer.convert(value, 0));
  if (!root) {
    setError(error, writer.error.empty() ? "cannot be written as a property list" : writer.error);
    return {};
  }
  char* out = nullptr;
  uint32_t length = 0;
  if (format == Format::Xml)
    plist_to_xml(root.get(), &out, &length);
  else
    plist_to_bin(root.get(), &out, &length);
  if (!out || length == 0) {
    if (out) format == Format::Xml ? plist_to_xml_free(out) : plist_to_bin_free(out);
    setError(error, "the property list writer failed");
    return {};
  }
  Bytes bytes(reinterpret_cast<const uint8_t*>(out), reinterpret_cast<const uint8_t*>(out) + length);
  format == Format::Xml ? plist_to_xml_free(out) : plist_to_bin_free(out);
  return bytes;
}

Value read(const Bytes& bytes, std::string* error) {
  if (bytes.empty()) return setError(error, "empty property list"), Value();
  if (bytes.size() > std::numeric_limits<uint32_t>::max()) return setError(error, "property list too large"), Value();
  const char* p = reinterpret_cast<const char*>(bytes.data());
  const auto n = static_cast<uint32_t>(bytes.size());
  plist_t rootNode = nullptr;
  if (plist_is_binary(p, n)) {
    if (std::string why = checkBinaryGraph(text::bytesView(bytes)); !why.empty())
      return setError(error, "damaged binary property list: " + why), Value();
    plist_from_bin(p, n, &rootNode);
  } else {
    if (std::optional<Value> simple = XmlReader(text::bytesView(bytes)).document()) return *std::move(simple);
    if (xmlTooDeep(text::bytesView(bytes))) return setError(error, "property list nested too deeply"), Value();
    plist_from_xml(p, n, &rootNode);
  }
  NodePtr root(rootNode);
  if (!root) return setError(error, "damaged or unknown property list"), Value();
  Reader reader;
  Value v = reader.convert(root.get(), 0);
  if (v.isAbsent()) setError(error, "damaged property list: " + reader.error);
  return v;
}

bool writeFile(const std::string& path, const Value& value, Format format) {
  Bytes bytes = write(value, format);
  if (bytes.empty()) return false;
  return fs::writeAtomically(path, bytes);
}

Value readFile(const std::string& path) {
  auto bytes = fs::readFile(path);
  if (!bytes) return Value();
  return read(*bytes);
}

}  // namespace fnd::plist
