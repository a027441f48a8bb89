#include "NewsWebServer.h"

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "Foundation/Json.h"
#include "NewsFixtureTree.h"

namespace quillon::peers {

namespace news_web_server_detail {

HttpResponse answer(int status, const std::string& type, const std::string& body) {
  HttpResponse response;
  response.status = status;
  response.reason = status == 200 ? "OK" : (status == 404 ? "Not Found" : "Bad Request");
  response.headers.push_back({"Content-Type", type});
  response.body.assign(body.begin(), body.end());
  return response;
}

HttpResponse json(const fnd::Value& value) { return answer(200, "application/json; charset=utf-8", fnd::json::write(value)); }

std::string typeOf(const std::string& path) {
  const auto dot = path.rfind('.');
  const std::string ext = dot == std::string::npos ? "" : path.substr(dot + 1);
  if (ext == "png") return "image/png";
  if (ext == "jpg" || ext == "jpeg") return "image/jpeg";
  if (ext == "html" || ext == "php") return "text/html; charset=utf-8";
  if (ext == "json") return "application/json; charset=utf-8";
  return "application/octet-stream";
}

// Only plain names below the folder: no "..", no empty or hidden parts.
bool isPlainPath(const std::string& path) {
  if (path.size() < 2 || path[0] != '/') return false;
  size_t start = 1;
  while (start <= path.size()) {
    const size_t end = std::min(path.find('/', start), path.size());
    const std::string part = path.substr(start, end - start);
    if (part.empty() || part[0] == '.') return false;
    start = end + 1;
  }
  return true;
}

std::string replaceAll(std::string text, const std::string& from, const std::string& to) {
  for (size_t pos = 0; (pos = text.find(from, pos)) != std::string::npos; pos += to.size()) text.replace(pos, from.size(), to);
  return text;
}

std::string nowText() {
  const std::time_t t = std::time(nullptr) + 8 * 3600;
  std::tm tm{};
  gmtime_r(&t, &tm);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &tm);
  return text;
}

}  // namespace news_web_server_detail

namespace NWSD = news_web_server_detail;

NewsWebServer::NewsWebServer(std::string folder, TokenCheck tokenCheck)
    : folder_(std::move(folder)),
      tokenCheck_(std::move(tokenCheck)),
      http_([this](const HttpRequest& request) {
        auto response = handle(request, base());
        return response ? *response : NWSD::answer(404, "text/plain", "");
      }) {}

NewsWebServer::~NewsWebServer() { stop(); }

bool NewsWebServer::start(uint16_t port) { return http_.start(port); }
void NewsWebServer::stop() { http_.stop(); }
std::string NewsWebServer::base() const { return "http://127.0.0.1:" + std::to_string(http_.port()); }

std::optional<HttpResponse> NewsWebServer::handle(const HttpRequest& request, const std::string& ownBase) {
  if (request.method != "GET") return std::nullopt;
  const size_t mark = request.target.find('?');
  const std::string path = request.target.substr(0, mark);
  const std::string query = mark == std::string::npos ? "" : request.target.substr(mark + 1);
  if (path.rfind("/user/news/", 0) == 0) {
    {
      std::lock_guard lock(mutex_);
      served_.push_back(path);
    }
    return favouritesAnswer(path, query);
  }
  if (!NWSD::isPlainPath(path)) return std::nullopt;
  const std::filesystem::path file = std::filesystem::path(folder_) / path.substr(1);
  std::error_code ec;
  if (!std::filesystem::is_regular_file(file, ec)) return std::nullopt;
  std::ifstream in(file, std::ios::binary);
  std::string body((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const std::string type = NWSD::typeOf(path);
  if (type.rfind("application/json", 0) == 0 || type.rfind("text/html", 0) == 0) {
    const std::string host = request.header("Host");
    const std::string self = !ownBase.empty() ? ownBase : (host.empty() ? base() : "http://" + host);
    body = NWSD::replaceAll(std::move(body), NewsFixtureTree::kHostMark, self);
  }
  {
    std::lock_guard lock(mutex_);
    served_.push_back(path);
  }
  return NWSD::answer(200, type, body);
}

HttpResponse NewsWebServer::favouritesAnswer(const std::string& path, const std::string& query) {
  const std::string user = queryValue(query, "userid").value_or("");
  const std::string token = queryValue(query, "token").value_or("");
  const std::optional<std::string> owner = token.empty() ? std::nullopt : tokenCheck_(token);
  const bool allowed = !user.empty() && owner && *owner == user;
  if (path == "/user/news/favorite") {
    fnd::Value news = fnd::Value::array();
    int64_t total = 1;
    if (allowed) {
      std::lock_guard lock(mutex_);
      const auto& list = favourites_[user];
      const int64_t page = std::max<int64_t>(1, std::atoll(queryValue(query, "page").value_or("1").c_str()));
      total = std::max<int64_t>(1, static_cast<int64_t>((list.size() + 9) / 10));
      for (size_t i = static_cast<size_t>(page - 1) * 10; i < list.size() && news.count() < 10; ++i) {
        const auto& f = list[list.size() - 1 - i];
        news.append(fnd::Value::dictionary({{"title", f.title}, {"clickurl", f.clickurl}, {"storetime", f.storetime}}));
      }
    }
    const int64_t asked = std::max<int64_t>(1, std::atoll(queryValue(query, "page").value_or("1").c_str()));
    const fnd::Value header = fnd::Value::dictionary({{"page", queryValue(query, "page").value_or("1")},
                                                      {"totalpage", total},
                                                      {"last", total},
                                                      {"next", asked < total ? std::to_string(asked + 1) : std::string()},
                                                      {"error", allowed ? 0 : 1}});
    return NWSD::json(fnd::Value::dictionary(
        {{"Data", fnd::Value::dictionary({{"RepDataFavoriteNews",
                                          fnd::Value::array({fnd::Value::dictionary({{"news", news}, {"header", header}})})}})}}));
  }
  const bool collect = path == "/user/news/collect";
  if (!collect && path != "/user/news/deletefavorite") return NWSD::answer(404, "text/plain", "");
  const std::string title = queryValue(query, "title").value_or("");
  const std::string clickurl = queryValue(query, "clickurl").value_or("");
  if (!allowed || clickurl.empty()) return NWSD::json(fnd::Value::dictionary({{"Err", 1}, {"Msg", "未登录或参数错误"}}));
  std::lock_guard lock(mutex_);
  if (!collect && refuseDeletions_) return NWSD::json(fnd::Value::dictionary({{"Err", 2}, {"Msg", "删除失败"}}));
  auto& list = favourites_[user];
  list.erase(std::remove_if(list.begin(), list.end(), [&](const Favourite& f) { return f.clickurl == clickurl; }),
             list.end());
  if (collect) list.push_back({title, clickurl, NWSD::nowText()});
  return NWSD::json(fnd::Value::dictionary({{"Err", 0}}));
}

std::vector<NewsWebServer::Favourite> NewsWebServer::favourites(const std::string& user) const {
  std::lock_guard lock(mutex_);
  auto it = favourites_.find(user);
  return it == favourites_.end() ? std::vector<Favourite>() : it->second;
}

void NewsWebServer::addFavourite(const std::string& user, Favourite favourite) {
  std::lock_guard lock(mutex_);
  favourites_[user].push_back(std::move(favourite));
}

std::vector<std::string> NewsWebServer::served() const {
  std::lock_guard lock(mutex_);
  return served_;
}

}  // namespace quillon::peers
