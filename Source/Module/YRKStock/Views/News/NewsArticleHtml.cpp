/*
 * Rebuilds article HTML from lists of permitted tags and attributes, and puts the result into a
 * styled page. sanitize() walks the text once, has readTag() split each tag, and writes new tags
 * itself, so nothing of a tag's source is copied unless a rule lets it through. Image tags are
 * built by imageTag(), which scales them and makes them clickable. page() inserts its texts as
 * they are, so they have to go through escapeText() or sanitize() before the call. relatedStocks()
 * finds stock links in exactly the form in which sanitize() writes them.
 */
#include "NewsArticleHtml.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <string_view>

#include "Foundation/Text.h"

namespace yrk::NewsArticleHtml {

namespace NewsArticleHtml_detail {

// Tags that are written out again. A tag in neither this set nor the next one loses its markup,
// but the text inside it stays.
const std::set<std::string, std::less<>> kKept = {
    "p",    "br",    "div",  "span", "h1",   "h2",     "h3",     "h4",      "h5",    "h6",   "b",
    "strong", "i",   "em",   "u",    "s",    "sub",    "sup",    "small",   "big",   "font", "center",
    "blockquote", "pre", "code", "hr", "ul",  "ol",    "li",     "dl",      "dt",    "dd",   "table",
    "thead", "tbody", "tfoot", "tr", "td",   "th",     "caption", "figure", "figcaption", "a", "img"};
// Elements whose content is not article text. The start tag goes together with everything up to
// its end tag, except for those also in kVoid, where only the tag itself goes.
const std::set<std::string, std::less<>> kDroppedWithContent = {
    "script", "style",  "iframe", "frame", "frameset", "object", "embed", "applet", "form", "input",
    "button", "select", "textarea", "noscript", "template", "svg", "math", "audio", "video", "canvas",
    "link",   "meta",   "base",   "title", "head", "option", "param", "source", "track"};
// Elements without an end tag. They are not put on the stack of open elements in sanitize(), so no
// end tag is written for them.
const std::set<std::string, std::less<>> kVoid = {"br", "hr", "img", "input", "meta", "link", "base",
                                                  "param", "source", "track", "embed", "frame", "col", "wbr"};
// Attributes copied on any kept tag but img, which imageTag() handles. Others, such as style,
// class and event handlers, are left out. href has its own rule in sanitize().
const std::set<std::string, std::less<>> kPlainAttributes = {"width", "height", "alt", "title", "align", "colspan",
                                                             "rowspan"};

// Changes bytes one by one, so the result has the same length as the input. sanitize() relies on
// this when it uses a position found in the lowered text on the original. The unsigned cast is
// needed because tolower() is undefined for negative values, which UTF-8 bytes can be.
std::string lower(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

bool isNameChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_' || c == ':'; }

struct Attribute {
  std::string name;
  std::string value;
};

struct Tag {
  std::string name;
  bool closing = false;
  bool selfClosing = false;
  std::vector<Attribute> attributes;
};

// Reads a tag starting at `at` ('<'); answers the position after it, or npos when it is none.
size_t readTag(const std::string& html, size_t at, Tag& tag) {
  size_t i = at + 1;
  if (i < html.size() && html[i] == '/') {
    tag.closing = true;
    ++i;
  }
  const size_t nameStart = i;
  while (i < html.size() && isNameChar(html[i])) ++i;
  // A tag name must begin with a letter. For "<3" this answers npos, and sanitize() then writes
  // the "<" as text.
  if (i == nameStart || !std::isalpha(static_cast<unsigned char>(html[nameStart]))) return std::string::npos;
  tag.name = lower(std::string_view(html).substr(nameStart, i - nameStart));
  for (;;) {
    while (i < html.size() && (std::isspace(static_cast<unsigned char>(html[i])) || html[i] == '/')) {
      // A slash counts as self-closing only if no attribute follows, so the flag is reset below
      // when one does.
      if (html[i] == '/') tag.selfClosing = true;
      ++i;
    }
    // Text that ends before the ">" is not a tag.
    if (i >= html.size()) return std::string::npos;
    if (html[i] == '>') return i + 1;
    tag.selfClosing = false;
    const size_t a = i;
    while (i < html.size() && !std::isspace(static_cast<unsigned char>(html[i])) && html[i] != '=' && html[i] != '>' &&
           html[i] != '/')
      ++i;
    Attribute attribute{lower(std::string_view(html).substr(a, i - a)), ""};
    while (i < html.size() && std::isspace(static_cast<unsigned char>(html[i]))) ++i;
    // The "=" is consumed even when no name came before it. That keeps the loop moving on stray
    // signs, and the nameless attribute is dropped at the end of the pass.
    if (i < html.size() && html[i] == '=') {
      ++i;
      while (i < html.size() && std::isspace(static_cast<unsigned char>(html[i]))) ++i;
      if (i < html.size() && (html[i] == '"' || html[i] == '\'')) {
        const char quote = html[i++];
        // A quoted value runs to the same quote character, so it may contain ">" or spaces.
        // Without a closing quote the whole thing is not taken as a tag.
        const size_t end = html.find(quote, i);
        if (end == std::string::npos) return std::string::npos;
        attribute.value = html.substr(i, end - i);
        i = end + 1;
      } else {
        // An unquoted value ends at a space or ">", not at a slash, so an address keeps its path.
        const size_t v = i;
        while (i < html.size() && !std::isspace(static_cast<unsigned char>(html[i])) && html[i] != '>') ++i;
        attribute.value = html.substr(v, i - v);
      }
    }
    if (!attribute.name.empty()) tag.attributes.push_back(std::move(attribute));
  }
}

// Character references undone for the scheme check (numeric ones and the few named ones that
// can spell a scheme).
std::string decodeEntities(const std::string& text) {
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '&') {
      out += text[i];
      continue;
    }
    const size_t semi = text.find(';', i);
    const size_t end = semi == std::string::npos ? std::min(text.size(), i + 12) : semi;
    std::string ref = text.substr(i + 1, end - i - 1);
    if (!ref.empty() && ref[0] == '#') {
      const bool hex = ref.size() > 1 && (ref[1] == 'x' || ref[1] == 'X');
      // Decimal or hexadecimal: both "&#58;" and "&#x3A;" give ":". Codes outside 1 to 127 become
      // "?", as no scheme can contain them.
      const long code = std::strtol(ref.c_str() + (hex ? 2 : 1), nullptr, hex ? 16 : 10);
      if (code > 0 && code < 128) out += static_cast<char>(code);
      else out += '?';
      i = semi == std::string::npos ? end - 1 : semi;
    } else if (ref == "colon") {
      out += ':';
      i = semi;
    } else if (ref == "tab" || ref == "newline") {
      i = semi;
    } else {
      // Any other reference keeps its "&", and the loop goes on to copy the rest of it as plain
      // text.
      out += '&';
    }
  }
  return out;
}

// The scheme of a URL value as the browser reads it ("" for a relative address).
std::string schemeOf(const std::string& value) {
  std::string plain;
  for (char c : decodeEntities(value))
    if (static_cast<unsigned char>(c) > 0x20) plain += c;
  plain = lower(plain);
  const size_t colon = plain.find(':');
  const size_t stop = plain.find_first_of("/?#");
  // A colon belongs to a scheme only if it comes before the first "/", "?" or "#". In "/a:b" it is
  // part of the path, so the address is relative.
  if (colon == std::string::npos || (stop != std::string::npos && stop < colon)) return "";
  return plain.substr(0, colon);
}

// A relative address has no scheme and fails here too, so links and pictures must give a full
// address.
bool isWebAddress(const std::string& value) {
  const std::string scheme = schemeOf(value);
  return scheme == "http" || scheme == "https";
}

bool isStockLink(const std::string& value) { return value.rfind("@min=", 0) == 0; }

// "&" is left alone because readTag() does not decode values: "&amp;" is still "&amp;" here and
// would otherwise be escaped twice. Single quotes need no change, as values are written between
// double quotes.
std::string attributeText(const std::string& value) {
  std::string out;
  for (char c : value) {
    if (c == '"') out += "&quot;";
    else if (c == '<') out += "&lt;";
    else if (c == '>') out += "&gt;";
    else out += c;
  }
  return out;
}

// Whole numbers are written without decimals and others with one: 240 gives "240", 213.333 gives
// "213.3".
std::string number(double v) {
  if (v == std::floor(v)) return std::to_string(static_cast<long long>(v));
  char text[32];
  std::snprintf(text, sizeof text, "%.1f", v);
  return text;
}

// Writes an img tag from the attributes it knows, or nothing if the source is not a web address.
std::string imageTag(const Tag& tag, double maxWidth, bool inLink) {
  std::string src;
  double width = 0, height = 0;
  std::string rest;
  for (const auto& a : tag.attributes) {
    if (a.name == "src") src = a.value;
    else if (a.name == "width") width = std::atof(a.value.c_str());
    else if (a.name == "height") height = std::atof(a.value.c_str());
    else if (a.name == "alt" || a.name == "title" || a.name == "align")
      rest += " " + a.name + "=\"" + attributeText(a.value) + "\"";
  }
  if (src.empty() || !isWebAddress(src)) return "";
  // Shrinks a wide picture in proportion: 640 by 480 with a maximum of 320 becomes 320 by 240.
  // Smaller pictures are not enlarged, and a maximum of zero or less turns scaling off.
  if (width > maxWidth && maxWidth > 0) {
    if (height > 0) height = height * maxWidth / width;
    width = maxWidth;
  }
  std::string out = "<img src=\"" + attributeText(src) + "\"" + rest;
  if (width > 0) out += " width=\"" + number(width) + "\"";
  if (height > 0) out += " height=\"" + number(height) + "\"";
  // With no width given the real size is unknown here, so the limit is left to the style.
  if (width <= 0) out += " style=\"max-width:" + number(maxWidth) + "px\"";
  out += ">";
  // Links cannot be nested in HTML, so a picture already inside one keeps that link and gets none
  // of its own.
  if (inLink) return out;
  return "<a href=\"imgfunction:imgUrl=" + attributeText(src) + "&amp;imgWidth=" + number(width) + "imgHeight=" +
         number(height) + "\">" + out + "</a>";
}

}  // namespace NewsArticleHtml_detail

namespace NAD = NewsArticleHtml_detail;

// One pass over the text, where each turn either copies a character or consumes a whole construct.
// Every kept element that is opened is also closed, so the result can be put inside the elements
// that page() writes.
std::string sanitize(const std::string& html, double maxImageWidth) {
  std::string out;
  out.reserve(html.size());
  // Lets the search for an end tag ignore case, while positions still fit the original text.
  const std::string lowered = NAD::lower(html);
  int linkDepth = 0;
  std::vector<std::string> open;  // the kept elements, to close what the article leaves open
  size_t i = 0;
  while (i < html.size()) {
    const char c = html[i];
    if (c != '<') {
      if (c == '>') out += "&gt;";
      else out += c;
      ++i;
      continue;
    }
    // Comments are tested before other "<!" constructs because they may contain ">", at which the
    // next branch would stop. A comment that is not closed takes the rest of the text with it.
    if (html.compare(i, 4, "<!--") == 0) {
      const size_t end = html.find("-->", i + 4);
      i = end == std::string::npos ? html.size() : end + 3;
      continue;
    }
    if (i + 1 < html.size() && (html[i + 1] == '!' || html[i + 1] == '?')) {
      const size_t end = html.find('>', i);
      i = end == std::string::npos ? html.size() : end + 1;
      continue;
    }
    NAD::Tag tag;
    const size_t after = NAD::readTag(html, i, tag);
    if (after == std::string::npos) {
      // Only the "<" is consumed, so the characters after it are read again as ordinary text.
      out += "&lt;";
      ++i;
      continue;
    }
    i = after;
    if (NAD::kDroppedWithContent.count(tag.name)) {
      if (tag.closing || tag.selfClosing || NAD::kVoid.count(tag.name)) continue;
      // Everything up to the matching end tag goes (raw text: no nested parsing).
      const size_t end = lowered.find("</" + tag.name, i);
      // Without an end tag the rest of the article is dropped, so that none of the content shows
      // up as text.
      if (end == std::string::npos) {
        i = html.size();
      } else {
        const size_t gt = html.find('>', end);
        i = gt == std::string::npos ? html.size() : gt + 1;
      }
      continue;
    }
    if (!NAD::kKept.count(tag.name)) continue;
    if (tag.closing) {
      if (NAD::kVoid.count(tag.name)) continue;
      // Searches from the innermost element outwards. An end tag with no open partner is dropped,
      // as the loop below would otherwise close everything.
      const auto it = std::find(open.rbegin(), open.rend(), tag.name);
      if (it == open.rend()) continue;
      // Closes what was opened inside it too.
      while (!open.empty()) {
        // For "<b><i>x</b>" this writes "</i>" and then "</b>". A later "</i>" finds no partner
        // and is dropped.
        const std::string name = open.back();
        open.pop_back();
        if (name == "a") --linkDepth;
        out += "</" + name + ">";
        if (name == tag.name) break;
      }
      continue;
    }
    if (tag.name == "img") {
      out += NAD::imageTag(tag, maxImageWidth, linkDepth > 0);
      continue;
    }
    std::string kept = "<" + tag.name;
    for (const auto& a : tag.attributes) {
      if (a.name == "href" && tag.name == "a") {
        // A link to anything but a web address or a stock keeps its tag and text but loses the
        // href.
        if (NAD::isWebAddress(a.value) || NAD::isStockLink(a.value)) kept += " href=\"" + NAD::attributeText(a.value) + "\"";
      } else if (NAD::kPlainAttributes.count(a.name)) {
        kept += " " + a.name + "=\"" + NAD::attributeText(a.value) + "\"";
      }
    }
    kept += ">";
    out += kept;
    if (NAD::kVoid.count(tag.name)) continue;
    open.push_back(tag.name);
    if (tag.name == "a") ++linkDepth;
  }
  // Closes what the article left open, innermost first.
  while (!open.empty()) {
    out += "</" + open.back() + ">";
    open.pop_back();
  }
  return out;
}

// For plain text, so "&" is escaped here too, unlike in attributeText(). Text that already holds
// references would have them shown literally.
std::string escapeText(const std::string& text) {
  std::string out;
  for (char c : text) {
    if (c == '&') out += "&amp;";
    else if (c == '<') out += "&lt;";
    else if (c == '>') out += "&gt;";
    else if (c == '"') out += "&quot;";
    else out += c;
  }
  return out;
}

std::string sourceLine(const std::string& source, const std::string& date) {
  if (!source.empty()) return "来源:" + source + " " + date;
  return date;
}

std::string page(const std::string& title, const std::string& sourceLine, const std::string& body, double fontSize,
                 double extra, const std::string& textColour) {
  const std::string document = fnd::format(
      "<head><style type=\"text/css\">"
      "body {font-size:%fpx; font-family:\"Helvetica\"; color:%@; text-align:left; line-height: 1.7;}"
      "h3 {padding-top:10px;padding-bottom:1px; line-height: 1.1; font-size:%fpx; font-family:\"Helvetica\"; "
      "color:%@; text-align:left;}"
      "h5 {padding-top:1px;padding-bottom:1px; margin-top:-10px; font-size:%fpx; font-family:\"Helvetica\"; "
      "color:#919191; text-align:left;}"
      "</style></head><body><h3>%@</h3><h5>%@</h5><span style=\"word-break:break-all\">%@</span></body>",
      fontSize + extra, textColour, fontSize + 3 + extra, textColour, fontSize - 3 + extra, title, sourceLine, body);
  return fnd::format("<div id=\"webview_content_wrapper\">%@</div>", document);
}

// Collects the stock codes linked in the content, each once, in the order in which they first
// appear.
std::vector<std::string> relatedStocks(const std::string& content) {
  static const std::string kMark = "href=\"@min=";
  std::vector<std::string> codes;
  for (size_t at = content.find(kMark); at != std::string::npos; at = content.find(kMark, at + 1)) {
    const size_t end = at + kMark.size();
    // Despite its name, end is where the code starts. Eight characters and at least one more after
    // them are needed, so a link cut off at the end of the text is skipped.
    if (end + 8 >= content.size()) continue;
    const std::string code = content.substr(end, 8);
    if (std::find(codes.begin(), codes.end(), code) == codes.end()) codes.push_back(code);
  }
  return codes;
}

}  // namespace yrk::NewsArticleHtml
