#include "YRKNewsDocument.h"

#include <algorithm>
#include <cctype>
#include <optional>

#include "CMLogMessage.h"
#include "Foundation/Dispatch.h"
#include "Foundation/Url.h"
#include "JSONFormatFunc.h"
#include "YRKAppContext.h"

namespace yrk::YRKNewsDocument {

namespace YRKNewsDocument_detail {

std::string lowercase(std::string_view text) {
  std::string out(text);
  std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return char(std::tolower(c)); });
  return out;
}

struct Origin {
  std::string scheme;
  std::string host;
  std::string port;
};

std::optional<Origin> originOf(std::string_view url) {
  auto parsed = fnd::Url::parse(url);
  if (!parsed || !parsed->host() || parsed->host()->empty() || parsed->user()) return std::nullopt;
  Origin o{lowercase(parsed->scheme()), lowercase(*parsed->host()), {}};
  if (o.scheme != "http" && o.scheme != "https") return std::nullopt;
  o.port = parsed->port() ? std::to_string(*parsed->port()) : (o.scheme == "https" ? "443" : "80");
  return o;
}

}  // namespace YRKNewsDocument_detail

Result parse(std::string_view body) {
  Result result;
  std::string error;
  fnd::Value document = body.empty() ? fnd::Value() : JSONFormatFunc::jsonObjectFromString(body, &error);
  if (document.isNull()) {
    result.outcome = Result::Outcome::NotJson;
    result.error = body.empty() ? "the document is empty" : "the document is not JSON: " + error;
    return result;
  }
  if (document.isArray()) document = document.items().empty() ? fnd::Value() : document.items().front();
  result.outcome = Result::Outcome::Loaded;
  result.document = std::move(document);
  return result;
}

std::optional<fnd::Value> replacement(const Result& result, std::string_view page) {
  if (result.outcome == Result::Outcome::DownloadFailed) {
    CMLOG(CMLogLevelWarn, "%@: %@", std::string(page), result.error);
    return std::nullopt;
  }
  if (result.loaded() && result.document.isDictionary()) return result.document;
  CMLOG(CMLogLevelWarn, "%@: the document is no object (%@)", std::string(page), result.error);
  return fnd::Value();
}

Result read(const std::string& url) {
  std::string error;
  const std::optional<fnd::Bytes> body = JSONFormatFunc::synGetDataFromUrl(url, &error);
  if (!body) {
    Result failed;
    failed.error = "the download of " + url + " failed: " + error;
    return failed;
  }
  return parse(std::string_view(reinterpret_cast<const char*>(body->data()), body->size()));
}

void load(const std::string& url, std::function<void(Result)> done) {
  fnd::DispatchQueue::globalQueue(fnd::DispatchQueue::Priority::High).async([url, done = std::move(done)] {
    Result result = read(url);
    fnd::DispatchQueue::mainQueue().async([result = std::move(result), done] { done(result); });
  });
}

std::string newsServer() { return YRKConfiguredServer("NewsWebServer"); }

bool isOnServer(std::string_view url, std::string_view server) {
  namespace d = YRKNewsDocument_detail;
  const auto a = d::originOf(url);
  const auto b = d::originOf(server);
  return a && b && a->scheme == b->scheme && a->host == b->host && a->port == b->port;
}

}  // namespace yrk::YRKNewsDocument
