#include "WebPageServer.h"

#include <algorithm>
#include <cctype>

#include "Foundation/Json.h"

namespace quillon::peers {

namespace WebPageServer_detail {

std::string pathOf(const std::string& target) { return target.substr(0, target.find_first_of("?#")); }

HttpResponse answer(int status, std::string reason, std::string type, std::string_view body) {
  HttpResponse r;
  r.status = status;
  r.reason = std::move(reason);
  r.headers.emplace_back("Content-Type", std::move(type));
  r.body.assign(body.begin(), body.end());
  return r;
}

HttpResponse json(std::string_view text) { return answer(200, "OK", "application/json", text); }

bool startsWith(std::string_view text, std::string_view prefix) { return text.substr(0, prefix.size()) == prefix; }

std::string lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
  return text;
}

// The value of `key="..."` (or key=value) in a header line, if any.
std::optional<std::string> parameter(const std::string& line, const std::string& key) {
  const std::string marker = key + "=";
  size_t at = line.find(marker);
  if (at == std::string::npos) return std::nullopt;
  at += marker.size();
  if (at < line.size() && line[at] == '"') {
    const size_t end = line.find('"', at + 1);
    if (end == std::string::npos) return std::nullopt;
    return line.substr(at + 1, end - at - 1);
  }
  const size_t end = line.find_first_of("; \r\n", at);
  return line.substr(at, end == std::string::npos ? std::string::npos : end - at);
}

bool isJpeg(const fnd::Bytes& body) {
  return body.size() >= 4 && body[0] == 0xFF && body[1] == 0xD8 && body[body.size() - 2] == 0xFF &&
         body[body.size() - 1] == 0xD9;
}

}  // namespace WebPageServer_detail

namespace wps = WebPageServer_detail;

WebPageServer::WebPageServer() : http_([this](const HttpRequest& r) { return handle(r); }) {
  pages_["/bridge.html"] = bridgePage();
  pages_["/links.html"] = linksPage();
  pages_["/title.html"] = "<html><head><title>测试页面</title></head><body>test</body></html>";
}

WebPageServer::~WebPageServer() { stop(); }

bool WebPageServer::start(uint16_t port) { return http_.start(port); }
void WebPageServer::stop() { http_.stop(); }

std::string WebPageServer::urlFor(std::string_view path) const {
  return "http://127.0.0.1:" + std::to_string(port()) + std::string(path);
}

void WebPageServer::setPage(const std::string& path, std::string html) {
  std::lock_guard lock(mutex_);
  pages_[path] = std::move(html);
}

void WebPageServer::setJson(const std::string& path, const fnd::Value& value) {
  std::lock_guard lock(mutex_);
  json_[path] = fnd::json::write(value);
}

void WebPageServer::requirePageHeader(std::string name, std::string valuePrefix) {
  std::lock_guard lock(mutex_);
  pageHeader_ = std::move(name);
  pageHeaderPrefix_ = std::move(valuePrefix);
}

void WebPageServer::requireJsonHeader(std::string name, std::string value) {
  std::lock_guard lock(mutex_);
  jsonHeader_ = std::move(name);
  jsonHeaderValue_ = std::move(value);
}

void WebPageServer::setUploadRedirect(std::string url) {
  std::lock_guard lock(mutex_);
  uploadRedirect_ = std::move(url);
}

std::string WebPageServer::bridgePage() {
  return R"HTML(<html><head><title>桥接测试</title>
<script>
function onData(b64) { document.getElementById("out").textContent = atob(b64); }
function onSecond(b64) { document.getElementById("second").textContent = atob(b64); }
function setUser(user) { document.getElementById("user").textContent = JSON.stringify(user); }
window.onload = function () {
  YrkAppJs.callAppWithChannelAndJsonAndCallbackFunc("3005", '[{"header":{"service":199,"type":1},"data":{"q":"first"}}]', "onData");
  YrkAppJs.callAppWithChannelAndJsonAndCallbackFunc("3005", '[{"header":{"service":199,"type":1},"data":{"q":"second"}}]', "onSecond");
  YrkAppJs.callAppWithChannelAndJsonAndCallbackFunc("rtmenu", '[{"label":"规则","link":"https://pages.quillon.test/title.html"}]', "");
};
</script></head>
<body><p id="out"></p><p id="second"></p><p id="user"></p>
<a href="javascript:YrkAppJs.callAppThemeChange()">换肤</a>
<a href="javascript:YrkAppJs.closeWebView()">关闭</a>
</body></html>)HTML";
}

std::string WebPageServer::linksPage() {
  return R"HTML(<html><head><title>链接测试</title></head><body>
<a href="https://pages.quillon.test/cmd?yrk_browser_url&type=2970&code=600000&kind=1">行情</a>
<a href="https://pages.quillon.test/cmd?yrk_browser_url&screen=12">页面</a>
<a href="https://pages.quillon.test/cmd?yrk_browser_url&screen=30&url=https%3A%2F%2Fpages.quillon.test%2Fupload&cutSize=16_9">上传</a>
<a href="https://pages.quillon.test/news?YRKSPECIAL=288">令牌</a>
<a href="SP+3?https://pages.quillon.test/title.html">新页面</a>
<a href="https://pages.quillon.test/doc/report.PDF">报告</a>
</body></html>)HTML";
}

HttpResponse WebPageServer::handle(const HttpRequest& request) {
  const std::string path = wps::pathOf(request.target);
  std::lock_guard lock(mutex_);
  requests_.push({request, false}, sizeof(Recorded) + keptBytes(request));
  auto refuse = [this] {
    requests_.back().refused = true;
    return wps::answer(403, "Forbidden", "text/plain", "missing client header");
  };
  if (request.method == "GET") {
    if (auto page = pages_.find(path); page != pages_.end()) {
      if (!pageHeader_.empty() && !wps::startsWith(request.header(pageHeader_), pageHeaderPrefix_)) return refuse();
      return wps::answer(200, "OK", "text/html; charset=utf-8", page->second);
    }
    if (auto body = json_.find(path); body != json_.end()) {
      if (!jsonHeader_.empty() && request.header(jsonHeader_) != jsonHeaderValue_) return refuse();
      return wps::json(body->second);
    }
    return wps::answer(404, "Not Found", "text/plain", "");
  }
  if (request.method == "POST" && path == "/upload") {
    if (wps::lower(request.header("Content-Type")) != "application/octet-stream" || !wps::isJpeg(request.body))
      return wps::json(R"({"rs":0})");
    uploads_.push(request.body, keptBytes(request.body));
    return wps::json(fnd::json::write(fnd::Value::dictionary({{"rs", 1}, {"redirect", uploadRedirect_}})));
  }
  if (request.method == "POST" && path == "/form") {
    const std::string type = request.header("Content-Type");
    auto boundary = wps::parameter(type, "boundary");
    auto parts = boundary && wps::startsWith(wps::lower(type), "multipart/form-data")
                     ? parseMultipart(request.body, *boundary)
                     : std::nullopt;
    if (!parts) return wps::answer(400, "Bad Request", "text/plain", "not a form");
    std::string names;
    for (const auto& part : *parts) names += "<li>" + part.name + "</li>";
    size_t bytes = sizeof *parts;
    for (const FormPart& part : *parts)
      bytes += sizeof part + part.name.size() + part.fileName.value_or("").size() + part.contentType.size() + part.data.size();
    forms_.push(std::move(*parts), bytes);
    return wps::answer(200, "OK", "text/html; charset=utf-8",
                       "<html><head><title>表单已收到</title></head><body><ul>" + names + "</ul></body></html>");
  }
  return wps::answer(404, "Not Found", "text/plain", "");
}

std::optional<std::vector<WebPageServer::FormPart>> WebPageServer::parseMultipart(const fnd::Bytes& body,
                                                                               const std::string& boundary) {
  const std::string text(body.begin(), body.end());
  const std::string open = "--" + boundary;
  if (boundary.empty() || text.rfind(open, 0) != 0) return std::nullopt;
  std::vector<FormPart> parts;
  size_t at = open.size();
  while (true) {
    if (text.compare(at, 2, "--") == 0) return parts;  // the closing delimiter
    if (text.compare(at, 2, "\r\n") != 0) return std::nullopt;
    at += 2;
    const size_t headersEnd = text.find("\r\n\r\n", at);
    if (headersEnd == std::string::npos) return std::nullopt;
    FormPart part;
    size_t line = at;
    while (line < headersEnd) {
      size_t end = text.find("\r\n", line);
      if (end == std::string::npos || end > headersEnd) end = headersEnd;
      const std::string header = text.substr(line, end - line);
      const std::string lowered = wps::lower(header);
      if (wps::startsWith(lowered, "content-disposition:")) {
        part.name = wps::parameter(header, "name").value_or("");
        part.fileName = wps::parameter(header, "filename");
      } else if (wps::startsWith(lowered, "content-type:")) {
        part.contentType = header.substr(std::string("content-type:").size());
        part.contentType.erase(0, part.contentType.find_first_not_of(' '));
      }
      line = end + 2;
    }
    const size_t dataStart = headersEnd + 4;
    const size_t next = text.find("\r\n" + open, dataStart);
    if (next == std::string::npos) return std::nullopt;
    part.data.assign(body.begin() + static_cast<long>(dataStart), body.begin() + static_cast<long>(next));
    parts.push_back(std::move(part));
    at = next + 2 + open.size();
  }
}

std::vector<WebPageServer::Recorded> WebPageServer::requests() const {
  std::lock_guard lock(mutex_);
  return requests_.all();
}

std::vector<WebPageServer::Recorded> WebPageServer::requestsFor(std::string_view path) const {
  std::lock_guard lock(mutex_);
  return requests_.matching([&](const Recorded& r) { return wps::pathOf(r.request.target) == path; });
}

std::vector<fnd::Bytes> WebPageServer::uploads() const {
  std::lock_guard lock(mutex_);
  return uploads_.all();
}

std::vector<std::vector<WebPageServer::FormPart>> WebPageServer::forms() const {
  std::lock_guard lock(mutex_);
  return forms_.all();
}

}  // namespace quillon::peers
