#pragma once
// JSONFormatFunc: every JSON document of the system (web replies, WebSocket frames, bodies
// carried over the market channel, local configuration files) is parsed and written here, over
// fnd::json. Beside parsing and writing it offers tolerant readers that pull a text, number,
// list or dictionary out of a parsed dictionary without failing on missing or mistyped values,
// and a synchronous download that identifies the application with its own request header.
//
// Results: a parsed value is an fnd::Value, absent on failure; written JSON is an optional that
// is empty when the value cannot be written. Where an `error` pointer is given, parse and
// download failures put their reason there; writing a value that JSON cannot hold answers empty
// without an error.
//
// Stateless and callable from any thread. The download blocks its caller: run it off the main
// thread.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "Foundation/Value.h"

namespace yrk {

class JSONFormatFunc {
 public:
  // Reading options (a bit mask). 0: the top level must be a list or a dictionary. Containers
  // and leaves are always mutable values here, so those two bits change nothing.
  static constexpr uint64_t kReadingMutableContainers = 1u << 0;
  static constexpr uint64_t kReadingMutableLeaves = 1u << 1;
  static constexpr uint64_t kReadingAllowFragments = 1u << 2;
  // Writing options. 0: compact.
  static constexpr uint64_t kWritingPrettyPrinted = 1u << 0;

  // ---- tolerant readers (a dictionary that is absent or no dictionary reads as "missing") ----
  // The value as text: JSON null "", a text itself, a number its decimal text, a list its
  // elements joined by ","; anything else (missing, a dictionary) "".
  static std::string formatJsonValue(const fnd::Value& value);
  static std::string strValueForKey(const std::string& key, const fnd::Value& dict);
  // A number as it is; a text read as a whole number ("3.5" gives 3.5, "abc" absent); anything
  // else absent.
  static fnd::Value numberValueForKey(const std::string& key, const fnd::Value& dict);
  // A copy of the value when it is a list, else absent.
  static fnd::Value arrayValueForKey(const std::string& key, const fnd::Value& dict);
  // The value when it is a dictionary, else absent.
  static fnd::Value dictionaryValueForKey(const std::string& key, const fnd::Value& dict);
  static fnd::Value convertDictionary(const fnd::Value& value);
  static fnd::Value convertArray(const fnd::Value& value);
  // The value's text ("%@"); an absent value becomes the JSON null value (for filling
  // dictionaries that are then written).
  static fnd::Value formatJsonStrData(const fnd::Value& value);
  // The value's text ("%@"); "" for an absent value.
  static std::string formatJsonStrWithStr(const fnd::Value& value);

  // ---- parsing ----
  static fnd::Value jsonObjectFromDataWithOption(const fnd::Bytes& data, uint64_t options, std::string* error);
  static fnd::Value jsonObjectFromData(const fnd::Bytes& data, std::string* error = nullptr);
  // The text's UTF-8 bytes parsed; an empty text is an empty document, which fails.
  static fnd::Value jsonObjectFromStringWithOption(std::string_view text, uint64_t options, std::string* error);
  static fnd::Value jsonObjectFromString(std::string_view text, std::string* error = nullptr);
  // Parsed with options 0; the result only when it is a dictionary / a list.
  static fnd::Value parseToDict(std::string_view text);
  static fnd::Value parseToArray(std::string_view text);
  static fnd::Value parseDataToDict(const fnd::Bytes& data);
  static fnd::Value parseDataToArray(const fnd::Bytes& data);
  // Reads the file as UTF-8 text and parses it. A file that cannot be read answers absent and,
  // when `error` is given, logs "get file json error: <reason>" (level INFO).
  static fnd::Value jsonObjectFromFilePath(const std::string& path, std::string* error = nullptr);
  // The largest body a download takes (16 MiB); a larger answer fails.
  static constexpr size_t kMaxDownloadBytes = size_t(16) << 20;
  // GET of the URL with the header "httpyrk: yrktv-ios-<version>"; the body whatever the status,
  // empty when the transfer failed or the body is larger than kMaxDownloadBytes. Redirects are
  // followed only on the same host (HttpTransferLimits.h); a redirect elsewhere answers the
  // redirect's own body.
  static std::optional<fnd::Bytes> synGetDataFromUrl(const std::string& url, std::string* error = nullptr);
  // The download parsed with options 0. A failed download answers absent and, when `error` is
  // given, logs "get url json error: <reason>" (level INFO); an empty body answers absent.
  static fnd::Value jsonObjectFromUrl(const std::string& url, std::string* error = nullptr);

  // ---- writing (only a list or dictionary of texts, numbers, nulls, lists and dictionaries
  //      with text keys can be written) ----
  static std::optional<fnd::Bytes> dataFromjsonObjectWithOption(const fnd::Value& value, uint64_t options,
                                                                std::string* error);
  static std::optional<fnd::Bytes> dataFromjsonObject(const fnd::Value& value, std::string* error = nullptr);
  static std::optional<std::string> stringFromjsonObjectWithOption(const fnd::Value& value, uint64_t options,
                                                                   std::string* error);
  static std::optional<std::string> stringFromjsonObject(const fnd::Value& value, std::string* error = nullptr);
  // Compact JSON text of a dictionary / list.
  static std::optional<std::string> formatJsonStrWithDictionary(const fnd::Value& dict);
  static std::optional<std::string> formatJsonStrWithArray(const fnd::Value& array);

  // ---- client identification ----
  // The application's current version number, as the application context knows it. Without a
  // provider, the bundle's "CFBundleShortVersionString".
  static void setCurrentVersionProvider(std::function<std::string()> provider);
  // "yrktv-ios-" + the current version number: the value of the "httpyrk" header.
  static std::string clientIdentification();
};

// The forwarding helper sets of the text, data, list and dictionary types. The short forms pass
// options 0 and no error.
namespace JSONDeserializing {
fnd::Value objectByJSONString(std::string_view text);
fnd::Value objectByJSONStringWithParseOptions(std::string_view text, uint64_t options, std::string* error);
fnd::Value objectByJSONData(const fnd::Bytes& data);
fnd::Value objectByJSONDataWithParseOptions(const fnd::Bytes& data, uint64_t options, std::string* error);
}  // namespace JSONDeserializing

// A plain text is never a writable top level, so for a text value these answer empty.
namespace JSONSerializing {
std::optional<fnd::Bytes> toJSONData(const fnd::Value& value);
std::optional<fnd::Bytes> toJSONDataWithOptions(const fnd::Value& value, uint64_t options, std::string* error);
std::optional<std::string> toJSONString(const fnd::Value& value);
std::optional<std::string> toJSONStringWithOptions(const fnd::Value& value, uint64_t options, std::string* error);
}  // namespace JSONSerializing

}  // namespace yrk
