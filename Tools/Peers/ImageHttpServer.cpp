/*
 * Serves registered pictures over HTTP and lets a test steer when and how a path answers. Requests
 * arrive in handle(), which looks the path up in entries_, waits there if the path is held, and
 * records the outcome before it returns. One mutex guards the entries, the records and the hold
 * counts. The one condition variable works both ways: it wakes held handlers on a release or a
 * stop, and wakes tests that wait for requests.
 */
#include "ImageHttpServer.h"

#include <chrono>
#include <ctime>

namespace quillon::peers {

namespace image_http_server_detail {

std::string pathOf(std::string_view target) {
  // Without a '?' find gives npos, and substr then takes the whole target.
  return std::string(target.substr(0, target.find('?')));
}

// Seconds since 1970 of an HTTP date (RFC 1123 form); -1 when it is not one.
int64_t parseHttpDate(const std::string& text) {
  std::tm tm{};
  const char* end = strptime(text.c_str(), "%a, %d %b %Y %H:%M:%S GMT", &tm);
  // strptime stops after the last matched character, so text left behind the date makes it invalid
  // too.
  if (!end || *end != '\0') return -1;
  return int64_t(timegm(&tm));
}

}  // namespace image_http_server_detail

ImageHttpServer::ImageHttpServer() : http_([this](const HttpRequest& r) { return handle(r); }) {}

ImageHttpServer::~ImageHttpServer() { stop(); }

bool ImageHttpServer::start(uint16_t port) {
  {
    std::lock_guard lock(mutex_);
    // Cleared so that a server started again after stop() can hold requests; otherwise they would
    // be cut at once.
    stopping_ = false;
  }
  return http_.start(port);
}

void ImageHttpServer::stop() {
  {
    std::lock_guard lock(mutex_);
    // Set and announced before the listener is stopped, because a held handler leaves its wait
    // only on a release or on this flag.
    stopping_ = true;
  }
  cv_.notify_all();
  http_.stop();
}

std::string ImageHttpServer::urlFor(std::string_view path) const {
  return http_.baseUrl() + std::string(path);
}

std::string ImageHttpServer::httpDate(int64_t seconds) {
  std::time_t t = std::time_t(seconds);
  std::tm tm{};
  gmtime_r(&t, &tm);
  char buf[64];
  std::strftime(buf, sizeof buf, "%a, %d %b %Y %H:%M:%S GMT", &tm);
  return buf;
}

void ImageHttpServer::setImage(const std::string& path, fnd::Bytes bytes, std::string contentType,
                               std::string lastModified) {
  std::lock_guard lock(mutex_);
  // Changes the picture alone: a failure or hold set earlier for the path stays in force.
  Entry& e = entries_[path];
  e.bytes = std::move(bytes);
  e.contentType = std::move(contentType);
  e.lastModified = std::move(lastModified);
}

void ImageHttpServer::setFailure(const std::string& path, int status) {
  std::lock_guard lock(mutex_);
  entries_[path].failure = status;
}

void ImageHttpServer::setHeld(const std::string& path, bool held) {
  {
    std::lock_guard lock(mutex_);
    Entry& e = entries_[path];
    e.held = held;
    // Ending the hold also counts as a release, since waiting handlers watch this number and not
    // the held flag.
    if (!held) ++e.releases;
  }
  cv_.notify_all();
}

void ImageHttpServer::release(const std::string& path) {
  {
    std::lock_guard lock(mutex_);
    // The path stays held: requests waiting now go, a later one waits for the next release.
    ++entries_[path].releases;
  }
  cv_.notify_all();
}

std::vector<ImageHttpServer::Recorded> ImageHttpServer::requests(std::string_view path) const {
  std::lock_guard lock(mutex_);
  std::vector<Recorded> out;
  for (const auto& [p, r] : requests_.matching([&](const auto& kept) { return kept.first == path; })) out.push_back(r);
  return out;
}

size_t ImageHttpServer::requestCount(std::string_view path) const { return requests(path).size(); }

size_t ImageHttpServer::heldCount(std::string_view path) const {
  std::lock_guard lock(mutex_);
  auto it = holding_.find(path);
  return it == holding_.end() ? 0 : it->second;
}

bool ImageHttpServer::waitForRequests(std::string_view path, size_t count, double timeoutSeconds) const {
  std::unique_lock lock(mutex_);
  return cv_.wait_for(lock, std::chrono::duration<double>(timeoutSeconds), [&] {
    return requests_.countMatching([&](const auto& kept) { return kept.first == path; }) >= count;
  });
}

HttpResponse ImageHttpServer::handle(const HttpRequest& request) {
  namespace d = image_http_server_detail;
  const std::string path = d::pathOf(request.target);
  std::unique_lock lock(mutex_);
  HttpResponse response;
  // Must be called with the lock held. A held request comes here only after its wait, so until
  // then it shows in heldCount and not in the records.
  auto record = [&](int status) {
    requests_.push({path, Recorded{request, status}}, keptBytes(path) + sizeof(Recorded) + keptBytes(request));
    cv_.notify_all();
  };
  auto it = entries_.find(path);
  if (it != entries_.end() && it->second.held) {
    // The round the request arrived in: with releases at 2 it waits until the number is no longer
    // 2. The iterator stays good while the lock is given up, because map entries don't move and
    // none is erased.
    const uint64_t round = it->second.releases;
    ++holding_[path];
    cv_.notify_all();
    cv_.wait(lock, [&] { return stopping_ || it->second.releases != round; });
    --holding_[path];
    if (stopping_) {
      record(0);
      response.closeWithoutAnswer = true;
      return response;
    }
  }
  if (request.method != "GET") {
    record(405);
    response.status = 405;
    response.reason = "Method Not Allowed";
    return response;
  }
  // An entry made only by setHeld, release or setFailure(path, 0) has no bytes and so counts as
  // not registered.
  if (it == entries_.end() || (it->second.bytes.empty() && it->second.failure == 0)) {
    record(404);
    response.status = 404;
    response.reason = "Not Found";
    return response;
  }
  const Entry& e = it->second;
  if (e.failure < 0) {
    record(0);
    response.closeWithoutAnswer = true;
    return response;
  }
  if (e.failure > 0) {
    record(e.failure);
    response.status = e.failure;
    response.reason = "Failed";
    const std::string text = "failure";
    response.body.assign(text.begin(), text.end());
    response.headers.emplace_back("Content-Type", "text/plain");
    return response;
  }
  if (!e.lastModified.empty()) {
    response.headers.emplace_back("Last-Modified", e.lastModified);
    const int64_t since = d::parseHttpDate(request.header("If-Modified-Since"));
    const int64_t modified = d::parseHttpDate(e.lastModified);
    // Both dates must parse, else the picture is sent in full. With a picture of 08:49:37, a
    // request naming 08:49:37 gets 304 and one naming 08:49:36 gets 200.
    if (since >= 0 && modified >= 0 && since >= modified) {
      record(304);
      response.status = 304;
      response.reason = "Not Modified";
      return response;
    }
  }
  record(200);
  response.headers.emplace_back("Content-Type", e.contentType);
  response.body = e.bytes;
  return response;
}

}  // namespace quillon::peers
