#include "NSArray+Util.h"

#include <filesystem>
#include <system_error>
#include <utility>
#include <vector>

namespace yrk {

namespace NSArray_Util {

fnd::Value intersectWithArray(const fnd::Value& array, const fnd::Value& other) {
  fnd::Value result = fnd::Value::array();
  for (const auto& item : array.items())
    if (other.contains(item)) result.append(item);
  return result;
}

}  // namespace NSArray_Util

namespace NSDictionary_Additions {

fnd::Value toArray(const fnd::Value& dictionary) { return fnd::Value::array(dictionary.values()); }

std::string newXMLString(const fnd::Value& dictionary) {
  std::string xml = "<?xml version=\"1.0\" encoding=\"utf-8\"?>";
  // Pending work on a stack: an entry to write, or a closing tag to write once a nested
  // dictionary's entries are done. Pushed in reverse so that entries come out in key order.
  NSStack pending;
  auto pushEntries = [&pending](const fnd::Value& dict) {
    const auto& entries = dict.entries();
    for (auto it = entries.rbegin(); it != entries.rend(); ++it)
      pending.push(fnd::Value::array({it->first, it->second}));
  };
  pushEntries(dictionary);
  while (!pending.empty()) {
    fnd::Value work = pending.top();
    pending.pop();
    if (work.isString()) {  // a closing tag
      xml += "</" + work.str() + ">";
      continue;
    }
    std::string key = work[0].stringValue();
    const fnd::Value value = work[1];
    if (value.isString()) {
      xml += "<" + key + ">" + value.str() + "</" + key + ">";
    } else if (value.isDictionary()) {
      xml += "<" + key + ">";
      pending.push(fnd::Value(key));
      pushEntries(value);
    }
  }
  return xml;
}

}  // namespace NSDictionary_Additions

namespace NSMutableArray_CMQueque {

fnd::Value dequeue(fnd::Value& queue) {
  if (!queue.count()) return fnd::Value();
  fnd::Value head = queue.at(0);
  queue.removeAt(0);
  return head;
}

}  // namespace NSMutableArray_CMQueque

namespace NSData_TestUtil {

std::optional<std::string> toUTF8String(const fnd::Bytes& data) {
  size_t i = 0, n = data.size();
  while (i < n) {
    uint8_t c = data[i];
    size_t extra;
    uint32_t cp;
    if (c < 0x80) {
      ++i;
      continue;
    } else if ((c & 0xE0) == 0xC0) {
      extra = 1;
      cp = c & 0x1F;
    } else if ((c & 0xF0) == 0xE0) {
      extra = 2;
      cp = c & 0x0F;
    } else if ((c & 0xF8) == 0xF0) {
      extra = 3;
      cp = c & 0x07;
    } else {
      return std::nullopt;
    }
    for (size_t k = 1; k <= extra; ++k) {
      if (i + k >= n || (data[i + k] & 0xC0) != 0x80) return std::nullopt;
      cp = (cp << 6) | (data[i + k] & 0x3F);
    }
    // Overlong forms, surrogates and values past U+10FFFF are not UTF-8.
    static const uint32_t kMin[] = {0, 0x80, 0x800, 0x10000};
    if (cp < kMin[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return std::nullopt;
    i += extra + 1;
  }
  return std::string(data.begin(), data.end());
}

}  // namespace NSData_TestUtil

namespace NSURL_Additions {

std::string URLByAppendingQueryString(const std::string& url, const std::string& query) {
  if (query.empty()) return url;
  // The query is what follows the first "?" before any fragment.
  size_t hash = url.find('#');
  size_t question = url.find('?');
  bool hasQuery = question != std::string::npos && (hash == std::string::npos || question < hash);
  return url + (hasQuery ? "&" : "?") + query;
}

}  // namespace NSURL_Additions

namespace NSBundle_SmartUtility {

std::shared_ptr<fnd::Bundle> subResourceBundleNamed(const std::string& name) {
  std::string path = fnd::Bundle::main().resourcePath() + "/" + name;
  std::error_code ec;
  if (!std::filesystem::is_directory(path, ec)) return nullptr;
  return fnd::Bundle::bundleWithPath(path);
}

}  // namespace NSBundle_SmartUtility

}  // namespace yrk
