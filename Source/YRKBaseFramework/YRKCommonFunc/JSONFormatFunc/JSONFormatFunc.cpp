#include "JSONFormatFunc.h"

#include <curl/curl.h>

#include <mutex>

#include "CMLogMessage.h"
#include "Foundation/Bundle.h"
#include "Foundation/FileSystem.h"
#include "Foundation/Json.h"
#include "Foundation/NumberFormatter.h"
#include "Foundation/Text.h"
#include "HttpTransferLimits.h"
#include "TlsTrust.h"

namespace yrk {

namespace json_format_func_detail {

constexpr const char kNoFragmentsError[] =
    "JSON text did not start with array or object and option to allow fragments not set.";

std::mutex& jsonProviderMutex() {
  static std::mutex m;
  return m;
}
std::function<std::string()>& versionProvider() {
  static std::function<std::string()> provider;
  return provider;
}

void setError(std::string* error, std::string text) {
  if (error) *error = std::move(text);
}

fnd::Value checkTopLevel(fnd::Value parsed, uint64_t options, std::string* error) {
  if (parsed.isAbsent()) return parsed;
  if (!(options & JSONFormatFunc::kReadingAllowFragments) && !parsed.isArray() && !parsed.isDictionary()) {
    setError(error, kNoFragmentsError);
    return fnd::Value();
  }
  return parsed;
}

// A body read up to the download cap; past it the transfer is cut off.
struct CappedBody {
  fnd::Bytes bytes;
  bool overflowed = false;
};

size_t appendBody(char* data, size_t size, size_t count, void* userdata) {
  auto* body = static_cast<CappedBody*>(userdata);
  const size_t n = size * count;
  if (body->bytes.size() + n > JSONFormatFunc::kMaxDownloadBytes) {
    body->overflowed = true;
    return 0;  // stops the transfer
  }
  body->bytes.insert(body->bytes.end(), reinterpret_cast<uint8_t*>(data), reinterpret_cast<uint8_t*>(data) + n);
  return n;
}

void initCurlOnce() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

}  // namespace json_format_func_detail

namespace jff = json_format_func_detail;

// ---- tolerant readers ----

std::string JSONFormatFunc::formatJsonValue(const fnd::Value& value) {
  switch (value.kind()) {
    case fnd::Value::Kind::String:
      return value.str();
    case fnd::Value::Kind::Bool:
    case fnd::Value::Kind::Int:
    case fnd::Value::Kind::UInt:
    case fnd::Value::Kind::Double:
      return value.stringValue();
    case fnd::Value::Kind::Array: {
      std::string joined;
      bool first = true;
      for (const fnd::Value& item : value.items()) {
        if (!first) joined += ',';
        first = false;
        joined += item.description();
      }
      return joined;
    }
    default:  // absent, JSON null, dictionary, data, objects
      return {};
  }
}

std::string JSONFormatFunc::strValueForKey(const std::string& key, const fnd::Value& dict) {
  return formatJsonValue(dict.get(key));
}

fnd::Value JSONFormatFunc::numberValueForKey(const std::string& key, const fnd::Value& dict) {
  fnd::Value v = dict.get(key);
  if (v.isNumber()) return v;
  if (!v.isString()) return fnd::Value();
  static const fnd::NumberFormatter reader = [] {
    fnd::NumberFormatter f;
    f.setLocale(fnd::Locale::posix());
    return f;
  }();
  return reader.numberValue(v.str());
}

fnd::Value JSONFormatFunc::arrayValueForKey(const std::string& key, const fnd::Value& dict) {
  fnd::Value v = dict.get(key);
  return v.isArray() ? v.copy() : fnd::Value();
}

fnd::Value JSONFormatFunc::dictionaryValueForKey(const std::string& key, const fnd::Value& dict) {
  return convertDictionary(dict.get(key));
}

fnd::Value JSONFormatFunc::convertDictionary(const fnd::Value& value) {
  return value.isDictionary() ? value : fnd::Value();
}

fnd::Value JSONFormatFunc::convertArray(const fnd::Value& value) { return value.isArray() ? value : fnd::Value(); }

fnd::Value JSONFormatFunc::formatJsonStrData(const fnd::Value& value) {
  if (value.isAbsent()) return fnd::Value::null();
  return fnd::Value(value.description());
}

std::string JSONFormatFunc::formatJsonStrWithStr(const fnd::Value& value) {
  return value.isAbsent() ? std::string() : value.description();
}

// ---- parsing ----

fnd::Value JSONFormatFunc::jsonObjectFromDataWithOption(const fnd::Bytes& data, uint64_t options,
                                                        std::string* error) {
  return jff::checkTopLevel(fnd::json::parse(data, error), options, error);
}

fnd::Value JSONFormatFunc::jsonObjectFromData(const fnd::Bytes& data, std::string* error) {
  return jsonObjectFromDataWithOption(data, 0, error);
}

fnd::Value JSONFormatFunc::jsonObjectFromStringWithOption(std::string_view text, uint64_t options,
                                                          std::string* error) {
  return jff::checkTopLevel(fnd::json::parse(text, error), options, error);
}

fnd::Value JSONFormatFunc::jsonObjectFromString(std::string_view text, std::string* error) {
  return jsonObjectFromStringWithOption(text, 0, error);
}

fnd::Value JSONFormatFunc::parseToDict(std::string_view text) { return convertDictionary(jsonObjectFromString(text)); }

fnd::Value JSONFormatFunc::parseToArray(std::string_view text) { return convertArray(jsonObjectFromString(text)); }

fnd::Value JSONFormatFunc::parseDataToDict(const fnd::Bytes& data) { return convertDictionary(jsonObjectFromData(data)); }

fnd::Value JSONFormatFunc::parseDataToArray(const fnd::Bytes& data) { return convertArray(jsonObjectFromData(data)); }

fnd::Value JSONFormatFunc::jsonObjectFromFilePath(const std::string& path, std::string* error) {
  std::optional<std::string> text = fnd::fs::readText(path);
  std::string readError;
  if (!text) {
    readError = "the file \"" + path + "\" cannot be read";
  } else if (!fnd::text::isValidUtf8(*text)) {
    readError = "the file \"" + path + "\" is not UTF-8 text";
  }
  if (!readError.empty()) {
    if (error) {
      *error = readError;
      CMLOG(CMLogLevelInfo, "get file json error: %@", readError);
    }
    return fnd::Value();
  }
  return jsonObjectFromString(*text, error);
}

std::optional<fnd::Bytes> JSONFormatFunc::synGetDataFromUrl(const std::string& url, std::string* error) {
  jff::initCurlOnce();
  CURL* curl = curl_easy_init();
  if (!curl) {
    jff::setError(error, "the download cannot be started");
    return std::nullopt;
  }
  jff::CappedBody body;
  char errorBuffer[CURL_ERROR_SIZE] = {0};
  const std::string header = "httpyrk: " + clientIdentification();
  curl_slist* headers = curl_slist_append(nullptr, header.c_str());

  curl_easy_setopt(curl, CURLOPT_HTTPGET, 1L);
  curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, jff::appendBody);
  curl_easy_setopt(curl, CURLOPT_WRITEDATA, &body);
  curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorBuffer);
  curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
  // Redirects are followed here, each checked (HttpTransferLimits), not by the library.
  curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 0L);
  curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, 60L);
  curl_easy_setopt(curl, CURLOPT_TIMEOUT, 60L);
  // Loopback is always reached directly, whatever proxy the environment names.
  curl_easy_setopt(curl, CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
  TlsTrust::applyTo(curl);

  std::string current = url;
  CURLcode rc = CURLE_OK;
  for (long redirects = 0;; ++redirects) {
    body.bytes.clear();
    errorBuffer[0] = '\0';
    curl_easy_setopt(curl, CURLOPT_URL, current.c_str());
    rc = curl_easy_perform(curl);
    if (rc != CURLE_OK) break;
    long status = 0;
    char* location = nullptr;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    curl_easy_getinfo(curl, CURLINFO_REDIRECT_URL, &location);
    if (status < 300 || status > 399 || !location) break;
    if (redirects >= HttpTransferLimits::kMaxRedirects || !HttpTransferLimits::mayFollowRedirect(current, location)) {
      CMLOG(CMLogLevelWarn, "get url: a redirect to another host (or too many) was not followed");
      break;
    }
    current = location;
  }
  curl_slist_free_all(headers);
  curl_easy_cleanup(curl);
  if (body.overflowed) {
    jff::setError(error, "the answer is larger than " + std::to_string(kMaxDownloadBytes) + " bytes");
    return std::nullopt;
  }
  if (rc != CURLE_OK) {
    jff::setError(error, errorBuffer[0] ? std::string(errorBuffer) : std::string(curl_easy_strerror(rc)));
    return std::nullopt;
  }
  return std::move(body.bytes);
}

fnd::Value JSONFormatFunc::jsonObjectFromUrl(const std::string& url, std::string* error) {
  std::string downloadError;
  std::optional<fnd::Bytes> body = synGetDataFromUrl(url, &downloadError);
  if (!body) {
    if (error) {
      *error = downloadError;
      CMLOG(CMLogLevelInfo, "get url json error: %@", downloadError);
    }
    return fnd::Value();
  }
  if (body->empty()) return fnd::Value();
  return jsonObjectFromData(*body, error);
}

// ---- writing ----

std::optional<std::string> JSONFormatFunc::stringFromjsonObjectWithOption(const fnd::Value& value, uint64_t options,
                                                                          std::string* error) {
  if (!fnd::json::isValidJSONObject(value)) return std::nullopt;
  std::string writeError;
  std::string text = fnd::json::write(value, (options & kWritingPrettyPrinted) != 0, &writeError);
  if (!writeError.empty()) {
    jff::setError(error, writeError);
    return std::nullopt;
  }
  return text;
}

std::optional<std::string> JSONFormatFunc::stringFromjsonObject(const fnd::Value& value, std::string* error) {
  return stringFromjsonObjectWithOption(value, 0, error);
}

std::optional<fnd::Bytes> JSONFormatFunc::dataFromjsonObjectWithOption(const fnd::Value& value, uint64_t options,
                                                                       std::string* error) {
  std::optional<std::string> text = stringFromjsonObjectWithOption(value, options, error);
  if (!text) return std::nullopt;
  return fnd::Bytes(text->begin(), text->end());
}

std::optional<fnd::Bytes> JSONFormatFunc::dataFromjsonObject(const fnd::Value& value, std::string* error) {
  return dataFromjsonObjectWithOption(value, 0, error);
}

std::optional<std::string> JSONFormatFunc::formatJsonStrWithDictionary(const fnd::Value& dict) {
  return JSONSerializing::toJSONString(dict);
}

std::optional<std::string> JSONFormatFunc::formatJsonStrWithArray(const fnd::Value& array) {
  return JSONSerializing::toJSONString(array);
}

// ---- client identification ----

void JSONFormatFunc::setCurrentVersionProvider(std::function<std::string()> provider) {
  std::lock_guard lock(jff::jsonProviderMutex());
  jff::versionProvider() = std::move(provider);
}

std::string JSONFormatFunc::clientIdentification() {
  std::function<std::string()> provider;
  {
    std::lock_guard lock(jff::jsonProviderMutex());
    provider = jff::versionProvider();
  }
  std::string version = provider ? provider()
                                 : fnd::Bundle::main().objectForInfoDictionaryKey("CFBundleShortVersionString").stringValue();
  return "yrktv-ios-" + version;
}

// ---- forwarding helper sets ----

namespace JSONDeserializing {
fnd::Value objectByJSONString(std::string_view text) { return JSONFormatFunc::jsonObjectFromStringWithOption(text, 0, nullptr); }
fnd::Value objectByJSONStringWithParseOptions(std::string_view text, uint64_t options, std::string* error) {
  return JSONFormatFunc::jsonObjectFromStringWithOption(text, options, error);
}
fnd::Value objectByJSONData(const fnd::Bytes& data) { return JSONFormatFunc::jsonObjectFromDataWithOption(data, 0, nullptr); }
fnd::Value objectByJSONDataWithParseOptions(const fnd::Bytes& data, uint64_t options, std::string* error) {
  return JSONFormatFunc::jsonObjectFromDataWithOption(data, options, error);
}
}  // namespace JSONDeserializing

namespace JSONSerializing {
std::optional<fnd::Bytes> toJSONData(const fnd::Value& value) {
  return JSONFormatFunc::dataFromjsonObjectWithOption(value, 0, nullptr);
}
std::optional<fnd::Bytes> toJSONDataWithOptions(const fnd::Value& value, uint64_t options, std::string* error) {
  return JSONFormatFunc::dataFromjsonObjectWithOption(value, options, error);
}
std::optional<std::string> toJSONString(const fnd::Value& value) {
  return JSONFormatFunc::stringFromjsonObjectWithOption(value, 0, nullptr);
}
std::optional<std::string> toJSONStringWithOptions(const fnd::Value& value, uint64_t options, std::string* error) {
  return JSONFormatFunc::stringFromjsonObjectWithOption(value, options, error);
}
}  // namespace JSONSerializing

}  // namespace yrk
