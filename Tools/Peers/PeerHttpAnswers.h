#pragma once
// The HTTP answers the JSON web peers give: a body of a content type, and a JSON value.

#include <string>

#include "Foundation/Json.h"
#include "Foundation/Value.h"
#include "HttpServer.h"

namespace quillon::peers::http_answers {

inline HttpResponse answer(int status, const std::string& body, const char* type) {
  HttpResponse r;
  r.status = status;
  r.reason = status == 200 ? "OK" : (status == 404 ? "Not Found" : "Error");
  r.headers.emplace_back("Content-Type", type);
  r.body.assign(body.begin(), body.end());
  return r;
}

inline HttpResponse json(const fnd::Value& value) {
  return answer(200, fnd::json::write(value), "application/json; charset=utf-8");
}

// The body of a GET of `target` on 127.0.0.1:`port`, with the header `name: value` when given
// (tests); empty when nothing came.
inline std::string getBody(uint16_t port, const std::string& target, const std::string& name = "",
                           const std::string& value = "") {
  LoopbackClient client;
  if (!client.connect(port)) return {};
  std::string head = "GET " + target + " HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n";
  if (!value.empty()) head += name + ": " + value + "\r\n";
  client.send(head + "\r\n");
  std::string all;
  while (!client.ended()) {
    const fnd::Bytes some = client.receiveSome(10);
    if (some.empty()) break;
    all.append(some.begin(), some.end());
  }
  const size_t at = all.find("\r\n\r\n");
  return at == std::string::npos ? std::string() : all.substr(at + 4);
}

}  // namespace quillon::peers::http_answers
