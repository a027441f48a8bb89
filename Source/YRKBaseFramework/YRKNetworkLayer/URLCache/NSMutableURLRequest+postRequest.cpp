#include "NSMutableURLRequest+postRequest.h"

#include <algorithm>

namespace yrk {

namespace post_request_detail {

bool holds(const fnd::Bytes& bytes, std::string_view text) {
  return std::search(bytes.begin(), bytes.end(), text.begin(), text.end()) != bytes.end();
}

bool partHolds(const fnd::Value& key, const fnd::Value& value, std::string_view text) {
  if (key.stringValue().find(text) != std::string::npos) return true;
  if (value.isString()) return value.str().find(text) != std::string::npos;
  if (value.isData()) return holds(value.bytes(), text);
  return false;
}

// A name inside a quoted header parameter.
std::string quotedName(const std::string& name) {
  std::string out;
  for (char c : name) {
    if (c == '"') out += "%22";
    else if (c == '\r') out += "%0D";
    else if (c == '\n') out += "%0A";
    else out += c;
  }
  return out;
}

void append(fnd::Bytes& out, std::string_view text) { out.insert(out.end(), text.begin(), text.end()); }

// A POST of `body` (with its length when there is one).
YRKURLRequest post(const std::string& url, std::string contentType, fnd::Bytes body) {
  YRKURLRequest request;
  request.url = url;
  request.method = "POST";
  request.headers.emplace_back("Content-Type", std::move(contentType));
  if (!body.empty()) request.headers.emplace_back("Content-Length", std::to_string(body.size()));
  request.body = std::move(body);
  return request;
}

}  // namespace post_request_detail

std::string NSMutableURLRequest_postRequest::boundaryForParms(const fnd::Value& parms) {
  std::string boundary(kBoundary);
  if (!parms.isDictionary()) return boundary;
  for (int n = 1;; ++n) {
    const bool clash = std::any_of(parms.entries().begin(), parms.entries().end(), [&](const auto& entry) {
      return post_request_detail::partHolds(entry.first, entry.second, boundary);
    });
    if (!clash) return boundary;
    boundary = std::string(kBoundary) + "-" + std::to_string(n);
  }
}

fnd::Bytes NSMutableURLRequest_postRequest::dataWithParms(const fnd::Value& parms) {
  using post_request_detail::append;
  fnd::Bytes out;
  const std::string boundaryLine = "--" + boundaryForParms(parms);
  if (parms.isDictionary()) {
    for (const auto& [keyValue, value] : parms.entries()) {
      const std::string key = post_request_detail::quotedName(keyValue.stringValue());
      if (value.isString()) {
        append(out, boundaryLine + "\r\n");
        append(out, "Content-Disposition: form-data; name=\"" + key + "\"\r\n\r\n");
        append(out, value.str());
        append(out, "\r\n");
      } else if (value.isData()) {
        append(out, boundaryLine + "\r\n");
        append(out, "Content-Disposition: form-data; name=\"" + key + "\"; filename=\"upLoadImage_" + key +
                        ".png\"\r\n");
        append(out, "Content-Type:" + std::string(kImageContentType) + "\r\n\r\n");
        out.insert(out.end(), value.bytes().begin(), value.bytes().end());
        append(out, "\r\n");
      }
    }
  }
  append(out, "\r\n" + boundaryLine + "--");
  return out;
}

fnd::Bytes NSMutableURLRequest_postRequest::dataWithImageData(const fnd::Bytes& imgData) { return imgData; }

std::optional<YRKURLRequest> NSMutableURLRequest_postRequest::postRequestWithUrl(const std::string& url,
                                                                                 const fnd::Value& parms) {
  if (url.empty()) return std::nullopt;
  const bool entries = parms.isDictionary() && parms.count() > 0;
  return post_request_detail::post(url, "multipart/form-data; boundary=" + boundaryForParms(parms),
                                   entries ? dataWithParms(parms) : fnd::Bytes());
}

std::optional<YRKURLRequest> NSMutableURLRequest_postRequest::postUpLoadImageRequestWithUrl(const std::string& url,
                                                                                            const fnd::Bytes& imgData) {
  if (url.empty()) return std::nullopt;
  return post_request_detail::post(url, "application/octet-stream", dataWithImageData(imgData));
}

}  // namespace yrk
