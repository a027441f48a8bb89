/*
 * Answers GET requests with the body, redirect or cut connection registered for their path, and
 * keeps a record of what was asked. handle() first records the request and wakes the waiting
 * tests, then chooses the answer: method, required header, path, in that order. Entries, required
 * header and records share one mutex, so tests may change them while the server runs.
 */
#include "JsonHttpServer.h"

#include <chrono>

#include "Foundation/Json.h"

namespace quillon::peers {

JsonHttpServer::JsonHttpServer() : http_([this](const HttpRequest& request) { return handle(request); }) {}

JsonHttpServer::~JsonHttpServer() { stop(); }

bool JsonHttpServer::start(uint16_t port) { return http_.start(port); }

void JsonHttpServer::stop() { http_.stop(); }

std::string JsonHttpServer::urlFor(std::string_view path) const {
  return http_.baseUrl() + std::string(path);
}

void JsonHttpServer::setJson(const std::string& path, const fnd::Value& json) {
  // A value that is neither a list nor a dictionary is served as an empty body, still with status
  // 200.
  setBody(path, fnd::json::isValidJSONObject(json) ? fnd::json::write(json) : std::string());
}

void JsonHttpServer::setBody(const std::string& path, std::string body, int status) {
  std::lock_guard<std::mutex> lock(mutex_);
  // Replaces the whole entry, so a redirect or a dropped connection set before for this path is
  // gone.
  entries_[path] = Entry{status, std::move(body), false, {}};
}

void JsonHttpServer::setDropConnection(const std::string& path) {
  std::lock_guard<std::mutex> lock(mutex_);
  entries_[path] = Entry{0, std::string(), true, {}};
}

void JsonHttpServer::setRedirect(const std::string& path, std::string location, int status) {
  std::lock_guard<std::mutex> lock(mutex_);
  // The location is what makes the entry a redirect: handle() adds the header whenever it is not
  // empty.
  entries_[path] = Entry{status, "{\"moved\":true}", false, std::move(location)};
}

void JsonHttpServer::removePath(const std::string& path) {
  std::lock_guard<std::mutex> lock(mutex_);
  entries_.erase(path);
}

void JsonHttpServer::requireHeader(std::string name, std::string value) {
  std::lock_guard<std::mutex> lock(mutex_);
  requiredName_ = std::move(name);
  requiredValue_ = std::move(value);
}

std::vector<JsonHttpServer::Recorded> JsonHttpServer::requests() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return requests_.all();
}

size_t JsonHttpServer::requestCount(std::string_view path) const {
  std::lock_guard<std::mutex> lock(mutex_);
  return requests_.countMatching([&](const Recorded& r) { return pathOf(r.request.target) == path; });
}

bool JsonHttpServer::waitForRequests(std::string_view path, size_t count, double timeoutSeconds) const {
  std::unique_lock<std::mutex> lock(mutex_);
  // The wait gives up the mutex, so handle() can record meanwhile; the result is false when the
  // time ran out with too few requests.
  return cv_.wait_for(lock, std::chrono::duration<double>(timeoutSeconds), [&] {
    return requests_.countMatching([&](const Recorded& r) { return pathOf(r.request.target) == path; }) >= count;
  });
}

void JsonHttpServer::clearRequests() {
  std::lock_guard<std::mutex> lock(mutex_);
  requests_.clear();
}

std::string JsonHttpServer::pathOf(std::string_view target) {
  const size_t q = target.find('?');
  // "/a?x=1" gives "/a"; a target without a query comes back whole.
  return std::string(q == std::string_view::npos ? target : target.substr(0, q));
}

HttpResponse JsonHttpServer::handle(const HttpRequest& request) {
  HttpResponse response;
  response.headers.emplace_back("Content-Type", "application/json");
  // Held to the end, because the entry found below is read until the answer is complete and
  // another thread could replace or erase it.
  std::lock_guard<std::mutex> lock(mutex_);
  Recorded recorded{request, false};
  if (!requiredName_.empty() && request.header(requiredName_) != requiredValue_) recorded.refused = true;
  // Recorded before an answer is chosen, so requests that end in 405, 404 or a cut connection are
  // counted too.
  requests_.push(recorded, sizeof recorded + keptBytes(request));
  cv_.notify_all();

  if (request.method != "GET") {
    response.status = 405;
    response.reason = "Method Not Allowed";
    response.headers.emplace_back("Allow", "GET");
    return response;
  }
  if (recorded.refused) {
    response.status = 403;
    response.reason = "Forbidden";
    return response;
  }
  auto it = entries_.find(pathOf(request.target));
  if (it == entries_.end()) {
    response.status = 404;
    response.reason = "Not Found";
    response.body = {'{', '}'};
    return response;
  }
  if (it->second.drop) {
    response.closeWithoutAnswer = true;
    return response;
  }
  response.status = it->second.status;
  response.reason = it->second.status == 200 ? "OK" : "Status";
  if (!it->second.location.empty()) response.headers.emplace_back("Location", it->second.location);
  response.body.assign(it->second.body.begin(), it->second.body.end());
  return response;
}

}  // namespace quillon::peers
