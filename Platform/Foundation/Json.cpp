/*
 * Turns JSON text into fnd::Value trees and back. Parsing settles the encoding of byte input, then
 * tries DirectReader, a recursive reader that reports no errors; if it gives up, the same text
 * goes from the start through nlohmann's SAX parser into Builder, which supplies the value or the
 * error. Both paths must yield the same Values under the same depth limit, so a change to one
 * needs its match in the other. Writing goes through Writer, whose output is discarded on failure,
 * and the validity test walks a value without writing it, under stricter key rules.
 */
#include "Foundation/Json.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "Foundation/Text.h"
#include "Foundation/ValueInternal.h"

namespace fnd::json {

namespace {

void setError(std::string* error, std::string text) {
  if (error) *error = std::move(text);
}

// ---------------------------------------------------------------------------------------------
// Reading: nlohmann's SAX parser (which keeps its own state on the heap, not the stack) feeds
// Values directly, so object key order is kept and the depth can be bounded.

class Builder : public nlohmann::json_sax<nlohmann::json> {
 public:
  // Set by the first add(), while no container is open. For a container this happens when it
  // opens, so root is complete only after the parser has reported success.
  Value root;
  std::string error;

  // The null object, not an absent Value: parse() answers absent for failure, so a JSON null has
  // to stay distinct from it.
  bool null() override { return add(Value::null()); }
  bool boolean(bool b) override { return add(Value(b)); }
  bool number_integer(number_integer_t i) override { return add(Value(static_cast<int64_t>(i))); }
  bool number_unsigned(number_unsigned_t u) override {
    // Integers that fit become Int, so 1 and -1 have the same kind. 9223372036854775807 is the
    // last Int and 9223372036854775808 the first UInt.
    if (u <= static_cast<uint64_t>(std::numeric_limits<int64_t>::max())) return add(Value(static_cast<int64_t>(u)));
    return add(Value(static_cast<uint64_t>(u)));
  }
  bool number_float(number_float_t d, const string_t&) override {
    if (!std::isfinite(d)) return fail("number out of range");
    return add(Value(static_cast<double>(d)));
  }
  bool string(string_t& s) override { return add(Value(std::move(s))); }
  bool binary(binary_t&) override { return fail("binary data is not JSON"); }
  bool start_object(std::size_t) override { return open(Value::dictionary()); }
  bool key(string_t& k) override {
    key_ = std::move(k);
    return true;
  }
  bool end_object() override { return close(); }
  bool start_array(std::size_t) override { return open(Value::array()); }
  bool end_array() override { return close(); }
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& ex) override {
    std::string what = ex.what();
    // "[json.exception.parse_error.101] parse error at line 1, column 2: ..." -> from "parse error".
    if (auto p = what.find("] "); what.rfind("[json.exception", 0) == 0 && p != std::string::npos) what.erase(0, p + 2);
    return fail(what);
  }

 private:
  // The open containers, innermost last; its size is the current nesting depth.
  std::vector<Value> stack_;
  // One key is enough for all levels: open() files a container under its key before the parser can
  // report a key from inside that container.
  std::string key_;

  bool add(Value v) {
    if (stack_.empty()) {
      root = std::move(v);
    } else if (stack_.back().isArray()) {
      stack_.back().append(std::move(v));
    } else {
      // For a repeated key this replaces the value and leaves the entry at its first place.
      stack_.back().set(key_, std::move(v));
    }
    return true;
  }
  bool open(Value container) {
    // With 512 containers open the next one is refused, so exactly kMaxDepth levels pass.
    // DirectReader applies the same limit.
    if (stack_.size() >= static_cast<size_t>(kMaxDepth)) return fail("nested deeper than " + std::to_string(kMaxDepth) + " levels");
    // The container goes into its parent while still empty. This relies on copies of a container
    // Value sharing their contents: what is later added through the copy on the stack shows up in
    // the parent too.
    add(container);
    stack_.push_back(std::move(container));
    return true;
  }
  bool close() {
    if (!stack_.empty()) stack_.pop_back();
    return true;
  }
  bool fail(std::string text) {
    // The first error wins, and the false answer makes the SAX parser stop.
    if (error.empty()) error = std::move(text);
    return false;
  }
};

// ---------------------------------------------------------------------------------------------
// Reading, the common case: a direct reader for well-formed text that builds the same Values the
// SAX builder does. It gives up (answers false) at anything it is not sure to read exactly as
// the SAX parser would: every malformed text, numbers out of range or past the 64-bit integers,
// nesting past kMaxDepth. The SAX parser then reads the text again and gives its answer and error.

class DirectReader {
 public:
  // Holds pointers into the text and no copy, so the text has to outlive the reader.
  explicit DirectReader(std::string_view text) : p_(text.data()), end_(text.data() + text.size()) {}

  bool read(Value& out) {
    if (end_ - p_ >= 3 && std::memcmp(p_, "\xEF\xBB\xBF", 3) == 0) p_ += 3;
    skipSpace();
    if (!value(out)) return false;
    skipSpace();
    // Anything left after the value, as in "[1] x", counts as a failure. After a false answer out
    // may hold anything and must not be used.
    return p_ == end_;
  }

 private:
  const char* p_;
  const char* end_;
  // Lowered again only when a container closes properly. A failure leaves it and the pending lists
  // as they are, because each false answer ends the whole read.
  int depth_ = 0;
  std::vector<Value> pending_;  // the items of the open arrays, innermost last
  std::vector<std::pair<Value, Value>> pendingEntries_;  // the entries of the open dictionaries
  std::string scratch_;         // a text with escapes, as it is decoded
  // The keys read last, by a hash of their text: the dictionaries of one list repeat their keys,
  // which then share one text instead of a copy each.
  std::array<Value, 256> keys_;

  Value key(std::string_view text) {
    size_t h = 0;
    for (char c : text) h = h * 31 + static_cast<unsigned char>(c);
    // The size is a power of two, so the mask picks a valid slot. For "ab" h is 97 * 31 + 98 =
    // 3105, 3105 ^ 12 is 3117, and the low eight bits give slot 45.
    Value& slot = keys_[(h ^ h >> 8) & (keys_.size() - 1)];
    // Two keys may fall on the same slot, so the text itself is compared. A collision merely
    // replaces the slot and costs a new copy.
    if (!slot.isString() || slot.str() != text) slot = Value(text);
    return slot;
  }

  // Exactly the four space characters JSON allows; isspace() would also let vertical tabs and form
  // feeds through.
  void skipSpace() {
    while (p_ != end_ && (*p_ == ' ' || *p_ == '\n' || *p_ == '\r' || *p_ == '\t')) ++p_;
  }

  bool literal(std::string_view word) {
    // The length is checked first so that memcmp stays inside the text. What follows the word is
    // the caller's concern: in "truex" the x is neither a separator nor the end, and the read
    // fails there.
    if (static_cast<size_t>(end_ - p_) < word.size() || std::memcmp(p_, word.data(), word.size()) != 0) return false;
    p_ += word.size();
    return true;
  }

  // Expects leading space to be skipped already and chooses by the first character. On success p_
  // stands just behind the value.
  bool value(Value& out) {
    if (p_ == end_) return false;
    switch (*p_) {
      case '{': return object(out);
      case '[': return array(out);
      case '"': return string(out);
      case 't': return literal("true") && (out = Value(true), true);
      case 'f': return literal("false") && (out = Value(false), true);
      case 'n': return literal("null") && (out = Value::null(), true);
      default: return number(out);
    }
  }

  bool array(Value& out) {
    if (depth_ >= kMaxDepth) return false;
    ++depth_;
    ++p_;
    // Items of this array start at base; those below belong to the arrays around it. For [1,[2,3]]
    // the inner array has base 1, takes 2 and 3 out of {1,2,3} and shrinks the list to {1}, after
    // which the outer loop pushes the finished inner array.
    size_t base = pending_.size();
    skipSpace();
    if (p_ != end_ && *p_ == ']') {
      ++p_;
    } else {
      for (;;) {
        Value item;
        if (!value(item)) return false;
        pending_.push_back(std::move(item));
        skipSpace();
        if (p_ == end_) return false;
        if (*p_ == ']') {
          ++p_;
          break;
        }
        if (*p_ != ',') return false;
        ++p_;
        // A value has to follow the comma: in "[1,]" the next call to value() meets the bracket,
        // and number() refuses it.
        skipSpace();
      }
    }
    out = Value::array();
    auto& items = *out.mutableItems();
    // The items are gathered first so that their number is known here and the array is allocated
    // once, at its final size.
    items.reserve(pending_.size() - base);
    for (size_t i = base; i < pending_.size(); ++i) items.push_back(std::move(pending_[i]));
    pending_.resize(base);
    --depth_;
    return true;
  }

  bool object(Value& out) {
    if (depth_ >= kMaxDepth) return false;
    ++depth_;
    ++p_;
    size_t base = pendingEntries_.size();
    skipSpace();
    if (p_ != end_ && *p_ == '}') {
      ++p_;
    } else {
      for (;;) {
        Value key, item;
        // After a comma this also refuses a closing brace, so {"a":1,} fails here.
        if (p_ == end_ || *p_ != '"' || !string(key, true)) return false;
        skipSpace();
        if (p_ == end_ || *p_ != ':') return false;
        ++p_;
        skipSpace();
        if (!value(item)) return false;
        pendingEntries_.emplace_back(std::move(key), std::move(item));
        skipSpace();
        if (p_ == end_) return false;
        if (*p_ == '}') {
          ++p_;
          break;
        }
        if (*p_ != ',') return false;
        ++p_;
        skipSpace();
      }
    }
    out = Value::dictionary();
    // Repeated keys are counted as well, so this is an upper bound on the entries.
    ValueInternal::reserve(out, pendingEntries_.size() - base);
    for (size_t i = base; i < pendingEntries_.size(); ++i)
      out.set(pendingEntries_[i].first, std::move(pendingEntries_[i].second));  // a repeated key keeps its first place
    pendingEntries_.resize(base);
    --depth_;
    return true;
  }

  static int hex(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
  }

  bool unit(uint32_t& out) {  // the four hex digits after "\u"
    if (end_ - p_ < 4) return false;
    out = 0;
    for (int i = 0; i < 4; ++i) {
      int h = hex(p_[i]);
      if (h < 0) return false;
      // Each digit shifts the earlier ones up by four bits: "00e9" gives 0, 0, 14 and then 14 * 16
      // + 9 = 233. The position moves only after all four digits have proved good.
      out = out << 4 | static_cast<uint32_t>(h);
    }
    p_ += 4;
    return true;
  }

  // One UTF-8 sequence of two to four bytes, well formed (no overlong forms, surrogates or
  // code points past U+10FFFF).
  bool multiByte() {
    // True if the byte at offset i exists and lies in the range, so a sequence cut off by the end
    // of the text fails without reading past it.
    auto in = [&](ptrdiff_t i, unsigned lo, unsigned hi) {
      if (end_ - p_ <= i) return false;
      auto c = static_cast<unsigned char>(p_[i]);
      return c >= lo && c <= hi;
    };
    auto c = static_cast<unsigned char>(*p_);
    int n;
    // The lead byte gives the length, and four of them narrow the second byte: E0 80 would be
    // overlong, ED A0 a surrogate, F0 80 overlong, F4 90 past U+10FFFF. C0, C1, F5 and above, and
    // stray continuation bytes fall through to 0.
    if (c >= 0xC2 && c <= 0xDF) n = 2;
    else if (c == 0xE0) n = in(1, 0xA0, 0xBF) ? 3 : 0;
    else if (c == 0xED) n = in(1, 0x80, 0x9F) ? 3 : 0;
    else if (c >= 0xE1 && c <= 0xEF) n = 3;
    else if (c == 0xF0) n = in(1, 0x90, 0xBF) ? 4 : 0;
    else if (c == 0xF4) n = in(1, 0x80, 0x8F) ? 4 : 0;
    else if (c >= 0xF1 && c <= 0xF3) n = 4;
    else n = 0;
    if (n == 0) return false;
    for (int i = 1; i < n; ++i)
      if (!in(i, 0x80, 0xBF)) return false;
    p_ += n;
    return true;
  }

  // Starts on the opening quote and ends behind the closing one. Text without escapes is taken
  // straight from the input; the first backslash switches to the second loop, which decodes into
  // scratch_. Keys with escapes go that way too and bypass the key cache.
  bool string(Value& out, bool isKey = false) {
    ++p_;
    const char* start = p_;
    for (;;) {  // the plain run, kept as it is
      if (p_ == end_) return false;
      auto c = static_cast<unsigned char>(*p_);
      if (c == '"') {
        std::string_view text(start, static_cast<size_t>(p_ - start));
        out = isKey ? key(text) : Value(text);
        ++p_;
        return true;
      }
      if (c == '\\') break;
      // Raw control characters are not allowed inside JSON texts and have to be escaped.
      if (c < 0x20) return false;
      if (c < 0x80)
        ++p_;
      else if (!multiByte())
        return false;
    }
    // Replaces what an earlier text left in the buffer with the plain run so far. p_ still stands
    // on the backslash, which the loop below handles.
    scratch_.assign(start, p_);
    for (;;) {
      if (p_ == end_) return false;
      auto c = static_cast<unsigned char>(*p_);
      if (c == '"') {
        ++p_;
        out = Value(scratch_);
        return true;
      }
      if (c < 0x20) return false;
      if (c >= 0x80) {
        const char* from = p_;
        if (!multiByte()) return false;
        scratch_.append(from, p_);
        continue;
      }
      ++p_;
      if (c != '\\') {
        scratch_ += static_cast<char>(c);
        continue;
      }
      if (p_ == end_) return false;
      char e = *p_++;
      switch (e) {
        case '"': scratch_ += '"'; break;
        case '\\': scratch_ += '\\'; break;
        case '/': scratch_ += '/'; break;
        case 'b': scratch_ += '\b'; break;
        case 'f': scratch_ += '\f'; break;
        case 'n': scratch_ += '\n'; break;
        case 'r': scratch_ += '\r'; break;
        case 't': scratch_ += '\t'; break;
        case 'u': {
          uint32_t cp;
          if (!unit(cp)) return false;
          // A low surrogate with no high one before it stands for no character.
          if (cp >= 0xDC00 && cp <= 0xDFFF) return false;
          if (cp >= 0xD800 && cp <= 0xDBFF) {
            uint32_t low;
            if (end_ - p_ < 2 || p_[0] != '\\' || p_[1] != 'u') return false;
            p_ += 2;
            if (!unit(low) || low < 0xDC00 || low > 0xDFFF) return false;
            cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
          }
          appendUtf8(cp);
          break;
        }
        default: return false;
      }
    }
  }

  // Expects a code point that is no surrogate, which string() has ruled out. U+00E9 takes the
  // second branch: 0xC0 | 3 is C3 and 0x80 | 0x29 is A9. U+0000 becomes a real zero byte in the
  // text.
  void appendUtf8(uint32_t cp) {
    if (cp < 0x80) {
      scratch_ += static_cast<char>(cp);
    } else if (cp < 0x800) {
      scratch_ += static_cast<char>(0xC0 | cp >> 6);
      scratch_ += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
      scratch_ += static_cast<char>(0xE0 | cp >> 12);
      scratch_ += static_cast<char>(0x80 | (cp >> 6 & 0x3F));
      scratch_ += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
      scratch_ += static_cast<char>(0xF0 | cp >> 18);
      scratch_ += static_cast<char>(0x80 | (cp >> 12 & 0x3F));
      scratch_ += static_cast<char>(0x80 | (cp >> 6 & 0x3F));
      scratch_ += static_cast<char>(0x80 | (cp & 0x3F));
    }
  }

  static bool digit(char c) { return c >= '0' && c <= '9'; }

  // -?(0|[1-9][0-9]*)(.[0-9]+)?([eE][+-]?[0-9]+)?: integers as Int (UInt above 2^63-1),
  // the rest as Double.
  bool number(Value& out) {
    const char* start = p_;
    bool negative = p_ != end_ && *p_ == '-';
    if (negative) ++p_;
    // value() sends every character it does not recognise here, so this line also turns away stray
    // letters and punctuation.
    if (p_ == end_ || !digit(*p_)) return false;
    uint64_t magnitude = 0;  // of all the digits, fraction included
    int digits = 0;          // significant ones in magnitude
    bool overflow = false;
    auto take = [&](char c) {
      auto d = static_cast<uint64_t>(c - '0');
      // Tested before multiplying, since the product could wrap. With 1844674407370955161 so far,
      // a 5 still fits as the largest 64-bit number, and a 6 sets the flag.
      if (magnitude > (std::numeric_limits<uint64_t>::max() - d) / 10) overflow = true;
      magnitude = magnitude * 10 + d;
      // Leading zeros are not counted: 0.05 has magnitude 5 and one digit.
      if (magnitude) ++digits;
    };
    // A leading zero stands alone. In "01" the 1 is left over, and the caller fails on it.
    if (*p_ == '0') {
      ++p_;
    } else {
      for (; p_ != end_ && digit(*p_); ++p_) take(*p_);
    }
    bool whole = true;
    int exponent = 0;  // of ten, to scale magnitude by
    if (p_ != end_ && *p_ == '.') {
      whole = false;
      ++p_;
      if (p_ == end_ || !digit(*p_)) return false;
      // Each fraction digit joins the magnitude and lowers the exponent, so 1.5 becomes 15 with
      // exponent -1.
      for (; p_ != end_ && digit(*p_); ++p_, --exponent) take(*p_);
    }
    if (p_ != end_ && (*p_ == 'e' || *p_ == 'E')) {
      whole = false;
      ++p_;
      bool below = p_ != end_ && *p_ == '-';
      if (p_ != end_ && (*p_ == '+' || *p_ == '-')) ++p_;
      if (p_ == end_ || !digit(*p_)) return false;
      int e = 0;
      for (; p_ != end_ && digit(*p_); ++p_) e = std::min(e * 10 + (*p_ - '0'), 100000);
      exponent += below ? -e : e;
    }
    if (whole) {
      // Integers past 64 bits are left to the SAX parser, which reads them as Double.
      if (overflow) return false;
      if (!negative) {
        out = magnitude <= static_cast<uint64_t>(std::numeric_limits<int64_t>::max()) ? Value(static_cast<int64_t>(magnitude))
                                                                                       : Value(magnitude);
        return true;
      }
      // The negative range reaches one further than the positive: 2^63 itself is allowed and
      // becomes the smallest int64. Subtracting from 0 in unsigned arithmetic gets there without a
      // signed overflow.
      if (magnitude > uint64_t{1} << 63) return false;
      out = Value(static_cast<int64_t>(0 - magnitude));
      return true;
    }
    // A mantissa and a power of ten that doubles hold exactly give the correctly rounded
    // quotient or product in one operation, as the full conversion would.
    static constexpr double kPowers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                         1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    double d = 0;
    // Integers up to 2^53 and powers of ten up to 10^22 are exact as doubles. -1.5e-3 has
    // magnitude 15 and exponent -1 - 3 = -4, so it is 15 / 1e4 with the sign put back.
    if (!overflow && digits <= 19 && magnitude <= uint64_t{1} << 53 && exponent >= -22 && exponent <= 22) {
      d = static_cast<double>(magnitude);
      d = exponent < 0 ? d / kPowers[-exponent] : d * kPowers[exponent];
      out = Value(negative ? -d : d);
      return true;
    }
    // Reads the original text from start, sign included, so nothing is negated afterwards. It has
    // to consume exactly the span scanned above; a result out of range is left to the SAX parser.
    auto res = std::from_chars(start, p_, d);
    if (res.ec != std::errc() || res.ptr != p_ || !std::isfinite(d)) return false;
    out = Value(d);
    return true;
  }
};

// Encodings of byte input: a UTF-16/32 byte-order mark, or the zero bytes that the first two
// characters of ASCII-range JSON leave in UTF-16/32.
const char* wideCharset(const Bytes& b) {
  // Positions past the end read as 0xFF, which is not zero, so short input cannot pass for a zero
  // byte.
  auto at = [&](size_t i) { return i < b.size() ? b[i] : 0xFF; };
  // The four-byte marks come first because FF FE 00 00 also starts with the UTF-16LE mark FF FE.
  if (b.size() >= 4 && at(0) == 0 && at(1) == 0 && at(2) == 0xFE && at(3) == 0xFF) return "UTF-32BE";
  if (b.size() >= 4 && at(0) == 0xFF && at(1) == 0xFE && at(2) == 0 && at(3) == 0) return "UTF-32LE";
  if (b.size() >= 2 && at(0) == 0xFE && at(1) == 0xFF) return "UTF-16BE";
  if (b.size() >= 2 && at(0) == 0xFF && at(1) == 0xFE) return "UTF-16LE";
  if (b.size() >= 4) {
    // Without a mark, {" in UTF-16LE is 7B 00 22 00 and matches the last test. Input that matches
    // nothing is taken as UTF-8 by the caller.
    if (at(0) == 0 && at(1) == 0 && at(2) == 0 && at(3) != 0) return "UTF-32BE";
    if (at(0) != 0 && at(1) == 0 && at(2) == 0 && at(3) == 0) return "UTF-32LE";
    if (at(0) == 0 && at(1) != 0 && at(2) == 0 && at(3) != 0) return "UTF-16BE";
    if (at(0) != 0 && at(1) == 0 && at(2) != 0 && at(3) == 0) return "UTF-16LE";
  }
  return nullptr;
}

// ---------------------------------------------------------------------------------------------
// Writing

class Writer {
 public:
  Writer(std::string& out, bool pretty) : out_(out), pretty_(pretty) {}
  std::string error;

  bool value(const Value& v, int depth) {
    // The top value has depth 0, so a number inside 512 containers has depth 512 and still passes:
    // whatever parse() accepts is shallow enough to write. For a container that holds itself this
    // limit is what ends the recursion.
    if (depth > kMaxDepth) return fail("nested too deeply (or a container holds itself)");
    switch (v.kind()) {
      case Value::Kind::Null: out_ += "null"; return true;
      case Value::Kind::Bool: out_ += v.boolValue() ? "true" : "false"; return true;
      case Value::Kind::Int: out_ += std::to_string(v.intValue()); return true;
      case Value::Kind::UInt: out_ += std::to_string(v.uintValue()); return true;
      case Value::Kind::Double: return number(v.doubleValue());
      case Value::Kind::String: return string(v.str());
      case Value::Kind::Array: {
        const auto& items = v.items();
        // Empty containers stay on one line, in pretty form too.
        if (items.empty()) return out_ += "[]", true;
        out_ += '[';
        for (size_t i = 0; i < items.size(); ++i) {
          if (i) out_ += ',';
          newline(depth + 1);
          if (!value(items[i], depth + 1)) return false;
        }
        newline(depth);
        out_ += ']';
        return true;
      }
      case Value::Kind::Dictionary: {
        const auto& entries = v.entries();
        if (entries.empty()) return out_ += "{}", true;
        out_ += '{';
        bool first = true;
        for (const auto& [k, item] : entries) {
          if (!first) out_ += ',';
          first = false;
          newline(depth + 1);
          if (k.isString()) {
            if (!string(k.str())) return false;
          } else if (k.isNumber() && !k.isBool()) {
            // A number key is written as text, where NaN or an infinity would otherwise slip past
            // the check in number().
            if (k.isDouble() && !std::isfinite(k.doubleValue())) return fail("key " + k.stringValue() + " is not finite");
            string(k.stringValue());
          } else {
            return fail("dictionary key " + k.description() + " is neither a text nor a number");
          }
          out_ += pretty_ ? " : " : ":";
          if (!value(item, depth + 1)) return false;
        }
        newline(depth);
        out_ += '}';
        return true;
      }
      case Value::Kind::Absent: return fail("JSON cannot hold an absent value");
      case Value::Kind::Data:
      case Value::Kind::Object:
      case Value::Kind::Callback:
        return fail(std::string("JSON cannot hold a ") + Value::kindName(v.kind()) + " value");
    }
    return fail("unknown value kind");
  }

 private:
  std::string& out_;
  bool pretty_;

  void newline(int depth) {
    if (!pretty_) return;
    out_ += '\n';
    out_.append(static_cast<size_t>(depth) * 2, ' ');
  }

  bool number(double d) {
    if (!std::isfinite(d)) return fail("JSON cannot hold the number " + text::doubleText(d));
    // The bound is 2^63, so the cast to int64 cannot overflow. 2.0 is written as "2" and reads
    // back as an Int; 1e20 is whole too but goes on to the general form below.
    if (d == std::floor(d) && std::fabs(d) < 9.2233720368547758e18) {
      out_ += std::to_string(static_cast<int64_t>(d));
      return true;
    }
    // The shortest form of a double needs at most 24 characters. to_chars writes no terminating
    // zero, hence the end pointer in the append.
    char buf[32];
    auto res = std::to_chars(buf, buf + sizeof buf, d);  // shortest round-trip form
    out_.append(buf, res.ptr);
    return true;
  }

  bool string(const std::string& s) {
    // The text is checked as a whole up front, so the loop can copy the bytes of longer sequences
    // one by one.
    if (!text::isValidUtf8(s)) return fail("text is not valid UTF-8");
    static const char* kHex = "0123456789abcdef";
    out_ += '"';
    for (char c : s) {
      switch (c) {
        case '"': out_ += "\\\""; break;
        case '\\': out_ += "\\\\"; break;
        case '\b': out_ += "\\b"; break;
        case '\f': out_ += "\\f"; break;
        case '\n': out_ += "\\n"; break;
        case '\r': out_ += "\\r"; break;
        case '\t': out_ += "\\t"; break;
        default:
          // Where char is signed, the bytes of a character such as é are negative and would pass
          // as control characters without the cast.
          if (static_cast<unsigned char>(c) < 0x20) {
            out_ += "\\u00";
            out_ += kHex[(c >> 4) & 0xF];
            out_ += kHex[c & 0xF];
          } else {
            out_ += c;
          }
      }
    }
    out_ += '"';
    return true;
  }

  bool fail(std::string text) {
    if (error.empty()) error = std::move(text);
    return false;
  }
};

}  // namespace

Value parse(std::string_view text, std::string* error) {
  if (text.find_first_not_of(" \t\r\n") == std::string_view::npos) {
    setError(error, "no JSON text");
    return Value();
  }
  {
    // The block ends the reader's life, and frees its buffers, before the SAX parser starts over.
    // A successful read leaves error untouched.
    DirectReader reader(text);
    Value v;
    if (reader.read(v)) return v;
  }
  Builder builder;
  bool ok = false;
  try {
    // The last argument asks for strict reading, which makes text after the value an error.
    ok = nlohmann::json::sax_parse(text, &builder, nlohmann::json::input_format_t::json, true);
  } catch (const std::exception& e) {  // the SAX parser reports through parse_error; belt and braces
    builder.root = Value();
    if (builder.error.empty()) builder.error = e.what();
    ok = false;
  }
  if (!ok) {
    setError(error, builder.error.empty() ? "malformed JSON" : builder.error);
    return Value();
  }
  return builder.root;
}

Value parse(const Bytes& data, std::string* error) {
  if (const char* charset = wideCharset(data)) {
    // On failure the error comes from the decoder. The converted text has to live until parse()
    // returns, because t only points into it.
    auto utf8 = text::decode(text::bytesView(data), charset, error);
    if (!utf8) return Value();
    std::string_view t = *utf8;
    if (t.rfind("\xEF\xBB\xBF", 0) == 0) t.remove_prefix(3);  // the converted byte-order mark
    return parse(t, error);
  }
  return parse(text::bytesView(data), error);
}

std::string write(const Value& value, bool pretty, std::string* error) {
  std::string out;
  Writer writer(out, pretty);
  // All or nothing: the part written before a failure is dropped. Since no JSON text is empty, an
  // empty answer is a clear sign of failure.
  if (!writer.value(value, 0)) {
    setError(error, writer.error);
    return std::string();
  }
  return out;
}

namespace {

bool valid(const Value& v, int depth) {
  // Same limit and same starting depth as Writer::value(), and here too it stops a container that
  // holds itself.
  if (depth > kMaxDepth) return false;
  switch (v.kind()) {
    case Value::Kind::Null:
    case Value::Kind::Bool:
    case Value::Kind::Int:
    case Value::Kind::UInt: return true;
    case Value::Kind::Double: return std::isfinite(v.doubleValue());
    case Value::Kind::String: return text::isValidUtf8(v.str());
    case Value::Kind::Array:
      for (const auto& item : v.items())
        if (!valid(item, depth + 1)) return false;
      return true;
    case Value::Kind::Dictionary:
      for (const auto& [k, item] : v.entries())
        if (!k.isString() || !text::isValidUtf8(k.str()) || !valid(item, depth + 1)) return false;
      return true;
    // Absent values, data, objects and callbacks, the kinds Writer refuses as well.
    default: return false;
  }
}

}  // namespace

bool isValidJSONObject(const Value& value) {
  // valid() accepts a lone text or number, so the demand for a container at the top has to be made
  // here; inner values go through valid() alone.
  return (value.isArray() || value.isDictionary()) && valid(value, 0);
}

}  // namespace fnd::json
