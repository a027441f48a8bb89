#include "YRKSubInterXmlReader.h"

#include <optional>
#include <vector>

namespace yrk {

namespace {

// Nesting beyond this is refused, so a hostile document cannot exhaust the stack.
constexpr int kMaxDepth = 64;

class Parser {
 public:
  explicit Parser(std::string_view s) : s_(s) {}

  // The document's root as {name: element}, or none when the input is no well-formed document.
  std::optional<fnd::Value> document() {
    skipMisc();
    if (!at('<')) return std::nullopt;
    std::string name;
    fnd::Value element;
    if (!parseElement(name, element, 0)) return std::nullopt;
    skipMisc();
    if (pos_ != s_.size()) return std::nullopt;
    return fnd::Value::dictionary({{name, element}});
  }

 private:
  bool at(char c) const { return pos_ < s_.size() && s_[pos_] == c; }
  bool startsWith(std::string_view p) const { return s_.substr(pos_).substr(0, p.size()) == p; }
  void skipSpace() {
    while (pos_ < s_.size() && (s_[pos_] == ' ' || s_[pos_] == '\t' || s_[pos_] == '\r' || s_[pos_] == '\n')) ++pos_;
  }
  bool skipPast(std::string_view end) {
    const size_t found = s_.find(end, pos_);
    if (found == std::string_view::npos) return false;
    pos_ = found + end.size();
    return true;
  }
  // Declarations, processing instructions, comments and white space between elements.
  void skipMisc() {
    for (;;) {
      skipSpace();
      if (startsWith("<?")) {
        if (!skipPast("?>")) return;
      } else if (startsWith("<!--")) {
        if (!skipPast("-->")) return;
      } else if (startsWith("<!")) {
        if (!skipPast(">")) return;
      } else {
        return;
      }
    }
  }
  static bool nameChar(char c) {
    return c != ' ' && c != '\t' && c != '\r' && c != '\n' && c != '/' && c != '>' && c != '=' && c != '<' &&
           c != '"' && c != '\'';
  }
  std::string readName() {
    const size_t start = pos_;
    while (pos_ < s_.size() && nameChar(s_[pos_])) ++pos_;
    return std::string(s_.substr(start, pos_ - start));
  }
  static void appendEntity(std::string& out, std::string_view entity) {
    if (entity == "amp") out += '&';
    else if (entity == "lt") out += '<';
    else if (entity == "gt") out += '>';
    else if (entity == "quot") out += '"';
    else if (entity == "apos") out += '\'';
    else if (entity.size() > 1 && entity[0] == '#') {
      unsigned long cp = 0;
      try {
        cp = entity[1] == 'x' || entity[1] == 'X' ? std::stoul(std::string(entity.substr(2)), nullptr, 16)
                                                  : std::stoul(std::string(entity.substr(1)));
      } catch (...) {
        cp = 0;
      }
      if (cp == 0 || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return;
      if (cp < 0x80) {
        out += static_cast<char>(cp);
      } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
      } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
      } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
      }
    }
  }
  static std::string decode(std::string_view raw) {
    std::string out;
    for (size_t i = 0; i < raw.size(); ++i) {
      if (raw[i] == '&') {
        const size_t semi = raw.find(';', i);
        if (semi != std::string_view::npos && semi - i <= 10) {
          appendEntity(out, raw.substr(i + 1, semi - i - 1));
          i = semi;
          continue;
        }
      }
      out += raw[i];
    }
    return out;
  }
  static void addChild(fnd::Value& element, const std::string& name, const fnd::Value& child) {
    fnd::Value existing = element[name];
    if (existing.isAbsent()) {
      element.set(name, child);
    } else if (existing.isArray()) {
      existing.append(child);
    } else {
      element.set(name, fnd::Value::array({existing, child}));
    }
  }

  bool parseElement(std::string& name, fnd::Value& element, int depth) {
    if (depth > kMaxDepth || !at('<')) return false;
    ++pos_;
    name = readName();
    if (name.empty()) return false;
    element = fnd::Value::dictionary();
    // Attributes.
    for (;;) {
      skipSpace();
      if (startsWith("/>")) {
        pos_ += 2;
        return true;
      }
      if (at('>')) {
        ++pos_;
        break;
      }
      std::string attr = readName();
      if (attr.empty()) return false;
      skipSpace();
      if (!at('=')) return false;
      ++pos_;
      skipSpace();
      if (!at('"') && !at('\'')) return false;
      const char quote = s_[pos_++];
      const size_t end = s_.find(quote, pos_);
      if (end == std::string_view::npos) return false;
      element.set(attr, decode(s_.substr(pos_, end - pos_)));
      pos_ = end + 1;
    }
    // Content.
    std::string text;
    bool hasText = false;
    for (;;) {
      if (pos_ >= s_.size()) return false;
      if (startsWith("</")) {
        pos_ += 2;
        if (readName() != name) return false;
        skipSpace();
        if (!at('>')) return false;
        ++pos_;
        break;
      }
      if (startsWith("<![CDATA[")) {
        pos_ += 9;
        const size_t end = s_.find("]]>", pos_);
        if (end == std::string_view::npos) return false;
        text += s_.substr(pos_, end - pos_);
        hasText = true;
        pos_ = end + 3;
      } else if (startsWith("<!--")) {
        if (!skipPast("-->")) return false;
      } else if (startsWith("<?")) {
        if (!skipPast("?>")) return false;
      } else if (at('<')) {
        std::string childName;
        fnd::Value child;
        if (!parseElement(childName, child, depth + 1)) return false;
        addChild(element, childName, child);
      } else {
        const size_t end = s_.find('<', pos_);
        const size_t stop = end == std::string_view::npos ? s_.size() : end;
        const std::string piece = decode(s_.substr(pos_, stop - pos_));
        if (piece.find_first_not_of(" \t\r\n") != std::string::npos) {
          text += piece;
          hasText = true;
        }
        pos_ = stop;
      }
    }
    if (hasText) element.set("text", text);
    return true;
  }

  std::string_view s_;
  size_t pos_ = 0;
};

}  // namespace

fnd::Value YRKSubInterXmlReader::dictionaryForXMLString(std::string_view xml) {
  Parser parser(xml);
  auto doc = parser.document();
  return doc ? *doc : fnd::Value::dictionary();
}

std::optional<std::string> YRKSubInterXmlReader::childText(const fnd::Value& document, const std::string& root,
                                                           const std::string& child) {
  fnd::Value element = document[root][child];
  if (element.isArray()) element = element[0];
  fnd::Value text = element["text"];
  if (!text.isString()) return std::nullopt;
  return text.str();
}

}  // namespace yrk
