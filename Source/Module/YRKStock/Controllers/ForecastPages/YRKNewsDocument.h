#pragma once
// YRKNewsDocument: a JSON document of the news server, as the market pages read it.
//
// read(url) downloads the address synchronously (JSONFormatFunc::synGetDataFromUrl, the
// client's identification header) and parses the body as UTF-8 JSON text; a document that is a
// list stands for its first element (an empty list for nothing). The outcome tells the callers'
// two failure rules apart:
//   Loaded          the document (an object, or whatever the first element was)
//   DownloadFailed  nothing came (no connection, cut transfer): callers keep what they had
//   NotJson         a body came but is not JSON (or is empty): callers drop what they had
// load(url, done) runs read on the global high-priority queue and hands the result to `done` on
// the main queue.
//
// The news server's address: the configured "NewsWebServer" (scheme and host, without '/'),
// loopback when none is configured. isOnServer tells whether an address lies on a server: same
// scheme, host (case-insensitive) and port (the scheme's default when absent), no user part.
//
// read is callable from any thread (it blocks); load from the main thread.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "Foundation/Value.h"

namespace yrk::YRKNewsDocument {

struct Result {
  enum class Outcome { Loaded, DownloadFailed, NotJson };
  Outcome outcome = Outcome::DownloadFailed;
  fnd::Value document;
  std::string error;  // what went wrong, for the log
  bool loaded() const { return outcome == Outcome::Loaded; }
};

Result read(const std::string& url);
void load(const std::string& url, std::function<void(Result)> done);

// The document of a body already received (the parsing half of read).
Result parse(std::string_view body);

// What a result makes of the document a page keeps: nothing when the download failed (the page
// keeps its own); otherwise its replacement: the object read, or null when the body was not a
// JSON object. A failure is logged, prefixed with `page`.
std::optional<fnd::Value> replacement(const Result& result, std::string_view page);

std::string newsServer();
bool isOnServer(std::string_view url, std::string_view server);

}  // namespace yrk::YRKNewsDocument
