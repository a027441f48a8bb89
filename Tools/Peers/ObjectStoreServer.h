#pragma once
// A loopback cloud object store: keeps objects per bucket (the bucket is the first label of the
// Host header, "bucket.endpoint"), checks every request's header signature with its own secret,
// and answers PUT (store), HEAD (size in Content-Length, 404 when absent), GET, DELETE and the
// appendable POST "?append&position=N" (which creates the object at position 0 and otherwise
// must name its current length, else 409). A bad or missing signature is answered 403, a body
// that does not match its Content-Md5 400.

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "HttpServer.h"
#include "KeptRecords.h"

namespace quillon::peers {

class ObjectStoreServer {
 public:
  struct Received {
    std::string method;
    std::string bucket;
    std::string target;
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
    int status = 0;  // what the store answered
  };

  ObjectStoreServer(std::string accessKeyId, std::string accessKeySecret);
  ~ObjectStoreServer();

  bool start(uint16_t port = 0);
  void stop();
  uint16_t port() const;
  // "127.0.0.1:<port>".
  std::string address() const;

  // The object's content, none when it does not exist.
  std::optional<std::string> object(const std::string& bucket, const std::string& name) const;
  void putObject(const std::string& bucket, const std::string& name, std::string content);
  // The newest requests (KeptRecords' bounds).
  std::vector<Received> received() const;
  // Waits (real time) until at least `count` requests were answered (kept or not).
  bool waitForRequests(size_t count, double timeoutSeconds) const;

 private:
  HttpResponse handle(const HttpRequest& request);

  std::string keyId_;
  std::string secret_;
  std::unique_ptr<HttpServer> server_;
  mutable std::mutex mutex_;
  mutable std::condition_variable changed_;
  std::map<std::string, std::map<std::string, std::string>> buckets_;
  KeptRecords<Received> received_;
};

}  // namespace quillon::peers
