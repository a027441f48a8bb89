#include "ObjectStoreServer.h"

#include <chrono>

#include "PeerCrypto.h"

namespace quillon::peers {

namespace {

HttpResponse answer(int status, std::string reason, std::string body = {}) {
  HttpResponse r;
  r.status = status;
  r.reason = std::move(reason);
  r.body.assign(body.begin(), body.end());
  return r;
}

}  // namespace

ObjectStoreServer::ObjectStoreServer(std::string accessKeyId, std::string accessKeySecret)
    : keyId_(std::move(accessKeyId)), secret_(std::move(accessKeySecret)) {}

ObjectStoreServer::~ObjectStoreServer() { stop(); }

bool ObjectStoreServer::start(uint16_t port) {
  server_ = std::make_unique<HttpServer>([this](const HttpRequest& r) { return handle(r); });
  return server_->start(port);
}

void ObjectStoreServer::stop() {
  if (server_) server_->stop();
}

uint16_t ObjectStoreServer::port() const { return server_ ? server_->port() : 0; }
std::string ObjectStoreServer::address() const { return server_ ? server_->address() : std::string(); }

std::optional<std::string> ObjectStoreServer::object(const std::string& bucket, const std::string& name) const {
  std::lock_guard lock(mutex_);
  auto b = buckets_.find(bucket);
  if (b == buckets_.end()) return std::nullopt;
  auto o = b->second.find(name);
  if (o == b->second.end()) return std::nullopt;
  return o->second;
}

void ObjectStoreServer::putObject(const std::string& bucket, const std::string& name, std::string content) {
  std::lock_guard lock(mutex_);
  buckets_[bucket][name] = std::move(content);
}

std::vector<ObjectStoreServer::Received> ObjectStoreServer::received() const {
  std::lock_guard lock(mutex_);
  return received_.all();
}

bool ObjectStoreServer::waitForRequests(size_t count, double timeoutSeconds) const {
  std::unique_lock lock(mutex_);
  return changed_.wait_for(lock, std::chrono::duration<double>(timeoutSeconds),
                           [&] { return received_.pushed() >= count; });
}

HttpResponse ObjectStoreServer::handle(const HttpRequest& request) {
  const std::string host = request.header("Host");
  const size_t dot = host.find('.');
  const std::string bucket = dot == std::string::npos ? std::string() : host.substr(0, dot);
  std::string path = request.target;
  std::string query;
  if (size_t q = path.find('?'); q != std::string::npos) {
    query = path.substr(q + 1);
    path = path.substr(0, q);
  }
  const std::string name = path.size() > 1 ? path.substr(1) : std::string();
  const std::string body(request.body.begin(), request.body.end());

  // The store's own reading of the signature: verb, Content-Md5, Content-Type, Date, resource.
  std::string resource = bucket.empty() ? "/" : name.empty() ? "/" + bucket + "/" : "/" + bucket + "/" + name;
  if (!query.empty() && !name.empty()) resource += "?" + query;
  const std::string toSign = request.method + "\n" + request.header("Content-Md5") + "\n" +
                             request.header("Content-Type") + "\n" + request.header("Date") + "\n" + resource;
  const std::string expected =
      "OSS " + keyId_ + ":" +
      crypto::base64(crypto::hmac(crypto::Digest::Sha1, crypto::bytesOf(secret_), crypto::bytesOf(toSign)));

  HttpResponse response;
  {
    std::lock_guard lock(mutex_);
    auto& objects = buckets_[bucket];
    auto it = objects.find(name);
    if (request.header("Authorization") != expected || request.header("Date").empty()) {
      response = answer(403, "Forbidden", "SignatureDoesNotMatch");
    } else if (!body.empty() && request.header("Content-Md5") !=
                                    crypto::base64(crypto::md5(crypto::bytesOf(body)))) {
      response = answer(400, "Bad Request", "InvalidDigest");
    } else if (request.method == "PUT") {
      objects[name] = body;
      response = answer(200, "OK");
    } else if (request.method == "HEAD" || request.method == "GET") {
      response = it == objects.end() ? answer(404, "Not Found") : answer(200, "OK", it->second);
    } else if (request.method == "DELETE") {
      if (it != objects.end()) objects.erase(it);
      response = answer(204, "No Content");
    } else if (request.method == "POST" && query.rfind("append&position=", 0) == 0) {
      const std::string positionText = query.substr(std::string("append&position=").size());
      const size_t current = it == objects.end() ? 0 : it->second.size();
      if (positionText != std::to_string(current)) {
        response = answer(409, "Conflict", "PositionNotEqualToLength");
      } else {
        objects[name] += body;
        response = answer(200, "OK");
        response.headers.emplace_back("x-oss-next-append-position", std::to_string(objects[name].size()));
      }
    } else {
      response = answer(400, "Bad Request");
    }
    received_.push({request.method, bucket, request.target, request.headers, body, response.status},
                   keptBytes(request) + bucket.size() + body.size());
  }
  changed_.notify_all();
  return response;
}

}  // namespace quillon::peers
