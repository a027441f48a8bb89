/*
 * Answers GET requests of the news pages from a folder on disk, from generated lottery documents
 * and from an in-memory favourites list, and produces PDF downloads that behave well or badly by
 * name. handle() picks the source by path prefix and falls through to the folder last; an empty
 * result becomes a 404 in the constructor's callback. Favourites, the record of served paths and
 * the hold and stop flags share mutex_. The condition variable held_ lets stop() and setHoldSlow()
 * wake a slow download that is waiting between chunks.
 */
#include "NewsWebServer.h"

#include <poll.h>
#include <sys/socket.h>

#include <algorithm>
#include <cstdio>
#include <chrono>
#include <thread>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "Foundation/Json.h"
#include "LotteryHelpPages.h"
#include "LotteryWebLists.h"
#include "NewsFixtureTree.h"
#include "TradeWire.h"

namespace quillon::peers {

namespace news_web_server_detail {

// Statuses other than 200 and 404 are given the reason "Bad Request".
HttpResponse answer(int status, const std::string& type, const std::string& body) {
  HttpResponse response;
  response.status = status;
  response.reason = status == 200 ? "OK" : (status == 404 ? "Not Found" : "Bad Request");
  response.headers.push_back({"Content-Type", type});
  response.body.assign(body.begin(), body.end());
  return response;
}

HttpResponse json(const fnd::Value& value) { return answer(200, "application/json; charset=utf-8", fnd::json::write(value)); }

// Decides more than the header: handle() fills in the host mark just for the JSON and HTML types.
// Extensions are matched in lower case, and a name without a dot falls to the binary type.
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
  // The bound includes path.size() so that a trailing slash yields one last empty part and is
  // refused: "/a/" gives "a", then "".
  while (start <= path.size()) {
    const size_t end = std::min(path.find('/', start), path.size());
    const std::string part = path.substr(start, end - start);
    if (part.empty() || part[0] == '.') return false;
    start = end + 1;
  }
  return true;
}

// The search resumes after the inserted text, so a replacement that contains the searched text is
// not expanded again. The searched text must not be empty, or the loop would match forever.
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

bool sendText(int fd, const std::string& text) {
  return writeAll(fd, reinterpret_cast<const uint8_t*>(text.data()), text.size());
}

// Whether the client closed its side (a readable socket with nothing to read).
bool clientGone(int fd) {
  // A zero timeout makes this a glance rather than a wait, and MSG_PEEK leaves any byte in place.
  // Readable with zero bytes means the peer has closed; an error counts as gone too.
  pollfd p{fd, POLLIN, 0};
  if (::poll(&p, 1, 0) <= 0) return false;
  char byte;
  return ::recv(fd, &byte, 1, MSG_PEEK | MSG_DONTWAIT) <= 0;
}

// With an empty length the header is left out, and the closing of the connection is then the one
// sign that the body has ended.
std::string pdfHead(const std::string& length) {
  std::string head = "HTTP/1.1 200 OK\r\nContent-Type: application/pdf\r\nConnection: close\r\n";
  if (!length.empty()) head += "Content-Length: " + length + "\r\n";
  return head + "\r\n";
}

}  // namespace news_web_server_detail

namespace NWSD = news_web_server_detail;

// Requests arriving over this server's own socket pass base() as the address, so their Host header
// does not influence the links in the documents.
NewsWebServer::NewsWebServer(std::string folder, TokenCheck tokenCheck)
    : folder_(std::move(folder)),
      tokenCheck_(std::move(tokenCheck)),
      http_([this](const HttpRequest& request) {
        auto response = handle(request, base());
        return response ? *response : NWSD::answer(404, "text/plain", "");
      }) {}

NewsWebServer::~NewsWebServer() { stop(); }

// The flag left by an earlier stop() must be cleared before requests arrive, or a slow download
// after a restart would end after its first chunk.
bool NewsWebServer::start(uint16_t port) {
  {
    std::lock_guard lock(mutex_);
    stopping_ = false;
  }
  return http_.start(port);
}

// Flag and wake-up come before http_.stop(), so that a download sleeping on held_ returns from its
// writer instead of sitting out its pause during shutdown.
void NewsWebServer::stop() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  held_.notify_all();
  http_.stop();
}

void NewsWebServer::setHoldSlow(bool hold) {
  {
    std::lock_guard lock(mutex_);
    holdSlow_ = hold;
  }
  held_.notify_all();
}

// Returns true when the download may go on, false when the server is stopping or the client has
// left. A client's departure does not signal held_, hence the 50 ms wake-ups to look at the
// socket; the mutex is released during each wait.
bool NewsWebServer::waitWhileHeld(int fd) {
  std::unique_lock lock(mutex_);
  while (holdSlow_ && !stopping_) {
    held_.wait_for(lock, std::chrono::milliseconds(50));
    if (NWSD::clientGone(fd)) return false;
  }
  return !stopping_;
}

// Builds a valid document padded to exactly the requested size, or a longer one without padding
// when the pages and table alone exceed it. Object numbers are fixed by position: 1 catalog, 2
// page tree, then a page and its content in turn, and the font last. With three pages those are
// pages 3, 5, 7, contents 4, 6, 8 and font 9.
std::string NewsWebServer::pdfDocument(size_t size) {
  // Three A5 pages of a research note: a title, a line of text, a bar chart in the page's own
  // colour and the page number, in the standard Courier (nothing embedded: a fixed-pitch face
  // keeps its spacing in whatever face stands in for it).
  struct PageLook {
    const char* title;
    const char* line;
    const char* colour;
    int bars[5];
  };
  static const PageLook looks[kPdfPages] = {
      {"Research note", "Revenue by quarter", "0.13 0.47 0.85", {120, 180, 150, 240, 280}},
      {"Margins", "Gross margin by quarter", "0.90 0.30 0.24", {200, 160, 210, 190, 230}},
      {"Outlook", "Orders on hand", "0.16 0.62 0.36", {90, 140, 200, 260, 330}}};
  std::vector<std::string> objects;
  std::string kids;
  // Worked out ahead, since each page refers to the font before the font object is appended.
  const int fontObject = 3 + 2 * kPdfPages;
  for (int i = 0; i < kPdfPages; ++i) {
    const PageLook& look = looks[i];
    std::string content = "BT /F1 26 Tf 40 530 Td (" + std::string(look.title) + ") Tj ET\nBT /F1 14 Tf 40 500 Td (" +
                          look.line + ") Tj ET\n" + look.colour + " rg\n";
    // Bars are 44 wide and start every 66 units, at x = 60, 126, 192, 258 and 324, standing on y =
    // 120.
    for (int b = 0; b < 5; ++b) content += std::to_string(60 + 66 * b) + " 120 44 " + std::to_string(look.bars[b]) + " re f\n";
    content += "0.4 g 40 110 340 1 re f\nBT /F1 11 Tf 190 60 Td (Page " + std::to_string(i + 1) + " of " +
               std::to_string(kPdfPages) + ") Tj ET\n";
    const int pageObject = 3 + 2 * i;
    kids += (i ? " " : "") + std::to_string(pageObject) + " 0 R";
    objects.push_back("<</Type /Page /Parent 2 0 R /MediaBox [0 0 420 595] /Resources <</Font <</F1 " +
                      std::to_string(fontObject) + " 0 R>>>> /Contents " + std::to_string(pageObject + 1) + " 0 R>>");
    // The content ends in a newline that Length counts, which also puts "endstream" on a line of
    // its own.
    objects.push_back("<</Length " + std::to_string(content.size()) + ">>\nstream\n" + content + "endstream");
  }
  // Both go in at the front, the page tree first, so that the catalog ends up as object 1 and the
  // tree as object 2. From here an object's number is its index plus one.
  objects.insert(objects.begin(), "<</Type /Pages /Kids [" + kids + "] /Count " + std::to_string(kPdfPages) + ">>");
  objects.insert(objects.begin(), "<</Type /Catalog /Pages 2 0 R>>");
  objects.push_back("<</Type /Font /Subtype /Type1 /BaseFont /Courier>>");

  std::string doc = "%PDF-1.4\n";
  std::vector<size_t> offsets;
  for (size_t i = 0; i < objects.size(); ++i) {
    // Taken before the object is written: the table must point at the first byte of "N 0 obj".
    offsets.push_back(doc.size());
    doc += std::to_string(i + 1) + " 0 obj\n" + objects[i] + "\nendobj\n";
  }
  // The cross-reference table and trailer close the document; comment lines between the last
  // object and the table fill it up to its size (the table's offset says where it begins).
  auto tailAt = [&](size_t xref) {
    char entry[32];
    std::string tail = "xref\n0 " + std::to_string(objects.size() + 1) + "\n0000000000 65535 f \n";
    for (size_t offset : offsets) {
      // The format demands entries of exactly 20 bytes, so the space before the newline is part of
      // the entry.
      std::snprintf(entry, sizeof entry, "%010zu 00000 n \n", offset);
      tail += entry;
    }
    return tail + "trailer\n<</Size " + std::to_string(objects.size() + 1) + " /Root 1 0 R>>\nstartxref\n" +
           std::to_string(xref) + "\n%%EOF\n";
  };
  // The tail contains the table's own offset in decimal, so its length depends on the position
  // being sought. For a size of 100000 the first guess prints a six-digit offset while the real
  // one has five, and the next round moves the table one byte later. Never less than doc.size(),
  // since the objects cannot be cut.
  size_t xref = std::max(doc.size(), size > tailAt(size).size() ? size - tailAt(size).size() : 0);
  for (int round = 0; round < 3; ++round) {
    const size_t tail = tailAt(xref).size();
    xref = std::max(doc.size(), size > tail ? size - tail : 0);
  }
  while (doc.size() < xref) {
    const size_t room = xref - doc.size();
    if (room < 2) {
      doc.append(room, '\n');
      break;
    }
    // A filler line takes its whole length from the room: "%", line - 2 letters and a newline.
    // Room for 130 bytes becomes 64, 64 and 2; a single leftover byte cannot hold a comment and
    // becomes a bare newline.
    const size_t line = std::min<size_t>(room, 64);
    doc += "%" + std::string(line - 2, 'q') + "\n";
  }
  // The padding has brought doc to xref, so its size is the place where the table really begins.
  return doc + tailAt(doc.size());
}

// The caller has already checked the "/wap/pdf/" prefix. Apart from report.pdf, the names answer
// through writeRaw, which sends status line and headers itself and can therefore announce
// something other than what it delivers. The writers hold the document by value because they run
// after this function has returned.
std::optional<HttpResponse> NewsWebServer::pdfAnswer(const std::string& path) {
  const std::string name = path.substr(std::string("/wap/pdf/").size());
  const std::string whole = pdfDocument(kPdfSize);
  HttpResponse response;
  if (name == "report.pdf") {
    response.headers.push_back({"Content-Type", "application/pdf"});
    response.body.assign(whole.begin(), whole.end());
    return response;
  }
  if (name == "nolength.pdf") {
    response.writeRaw = [whole](int fd) { NWSD::sendText(fd, NWSD::pdfHead("") + whole); };
    return response;
  }
  // Announces the full length but sends half, so a client can notice the loss by counting bytes.
  if (name == "cut.pdf") {
    response.writeRaw = [whole](int fd) {
      NWSD::sendText(fd, NWSD::pdfHead(std::to_string(whole.size())) + whole.substr(0, whole.size() / 2));
    };
    return response;
  }
  // Half a document with no length announced: the transfer looks complete, and only the content,
  // which lacks its table and "%%EOF", shows otherwise.
  if (name == "cutnolength.pdf") {
    response.writeRaw = [whole](int fd) { NWSD::sendText(fd, NWSD::pdfHead("") + whole.substr(0, whole.size() / 2)); };
    return response;
  }
  if (name == "huge.pdf") {
    response.writeRaw = [whole](int fd) {
      // Announces 1 GiB (1073741824 bytes) and sends 1024, so a client can judge the size from the
      // header alone.
      NWSD::sendText(fd, NWSD::pdfHead(std::to_string(size_t(1) << 30)) + whole.substr(0, 1024));
    };
    return response;
  }
  if (name == "slow.pdf") {
    // Captures this for the flags and the lock, so the server object must outlive the download.
    response.writeRaw = [this](int fd) {
      const std::string doc = pdfDocument(kSlowPdfSize);
      if (!NWSD::sendText(fd, NWSD::pdfHead(std::to_string(doc.size())))) return;
      for (size_t at = 0; at < doc.size(); at += kSlowChunk) {
        if (!NWSD::sendText(fd, doc.substr(at, kSlowChunk))) return;
        // The hold comes after the first chunk, so a held client has already received the headers
        // and some data.
        if (at == 0 && !waitWhileHeld(fd)) return;
        {
          std::unique_lock lock(mutex_);
          // Pauses between chunks on the condition variable rather than sleeping, so stop() cuts
          // the pause short. The predicate looks at stopping_ alone; a wake-up from setHoldSlow()
          // does not shorten it.
          if (held_.wait_for(lock, std::chrono::duration<double>(kSlowPause), [this] { return stopping_; })) return;
        }
      }
    };
    return response;
  }
  return std::nullopt;
}
std::string NewsWebServer::base() const { return "http://127.0.0.1:" + std::to_string(http_.port()); }

// Each branch records the path without its query. The prefixed groups are recorded before they are
// answered, so their 404s show up in served(); a plain file is recorded once it has been found and
// read. Methods other than GET are neither answered nor recorded.
std::optional<HttpResponse> NewsWebServer::handle(const HttpRequest& request, const std::string& ownBase) {
  if (request.method != "GET") return std::nullopt;
  const size_t mark = request.target.find('?');
  const std::string path = request.target.substr(0, mark);
  const std::string query = mark == std::string::npos ? "" : request.target.substr(mark + 1);
  if (path.rfind("/user/news/", 0) == 0) {
    {
      std::lock_guard lock(mutex_);
      served_.push(path, keptBytes(path));
    }
    return favouritesAnswer(path, query);
  }
  if (path.rfind("/wap/pdf/", 0) == 0) {
    {
      std::lock_guard lock(mutex_);
      served_.push(path, keptBytes(path));
    }
    return pdfAnswer(path);
  }
  if (LotteryHelpPages::owns(path)) {
    {
      std::lock_guard lock(mutex_);
      served_.push(path, keptBytes(path));
    }
    const std::optional<std::string> page = LotteryHelpPages::page(path);
    if (!page) return NWSD::answer(404, "text/html; charset=utf-8", LotteryHelpPages::notFoundPage(path));
    return NWSD::answer(200, "text/html; charset=utf-8", *page);
  }
  if (LotteryWebLists::owns(path)) {
    {
      std::lock_guard lock(mutex_);
      served_.push(path, keptBytes(path));
    }
    const std::string host = request.header("Host");
    // The address written into the document is the caller's if given, else the one the client used
    // in its Host header, else the loopback address.
    const std::string self = !ownBase.empty() ? ownBase : (host.empty() ? base() : "http://" + host);
    const std::optional<std::string> document = LotteryWebLists::document(path, self);
    if (!document) return NWSD::answer(404, "application/json; charset=utf-8", "{}");
    return NWSD::answer(200, "application/json; charset=utf-8", *document);
  }
  // Must precede the join with the folder, since it is what refuses ".." parts.
  if (!NWSD::isPlainPath(path)) return std::nullopt;
  // The leading slash is dropped because joining an absolute path would replace the folder instead
  // of extending it.
  const std::filesystem::path file = std::filesystem::path(folder_) / path.substr(1);
  std::error_code ec;
  if (!std::filesystem::is_regular_file(file, ec)) return std::nullopt;
  std::ifstream in(file, std::ios::binary);
  std::string body((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const std::string type = NWSD::typeOf(path);
  // Images and other binary types skip the replacement and go out byte for byte.
  if (type.rfind("application/json", 0) == 0 || type.rfind("text/html", 0) == 0) {
    const std::string host = request.header("Host");
    const std::string self = !ownBase.empty() ? ownBase : (host.empty() ? base() : "http://" + host);
    body = NWSD::replaceAll(std::move(body), NewsFixtureTree::kHostMark, self);
  }
  {
    std::lock_guard lock(mutex_);
    served_.push(path, keptBytes(path));
  }
  return NWSD::answer(200, type, body);
}

// Handles listing, collecting and deleting. Access needs a user id and a token whose owner is that
// same id; an empty token is not passed to the check. The check runs before mutex_ is taken.
HttpResponse NewsWebServer::favouritesAnswer(const std::string& path, const std::string& query) {
  const std::string user = queryValue(query, "userid").value_or("");
  const std::string token = queryValue(query, "token").value_or("");
  const std::optional<std::string> owner = token.empty() ? std::nullopt : tokenCheck_(token);
  const bool allowed = !user.empty() && owner && *owner == user;
  if (path == "/user/news/favorite") {
    fnd::Value news = fnd::Value::array();
    // Stays 1 for a refused request; an empty list also counts as one page.
    int64_t total = 1;
    if (allowed) {
      std::lock_guard lock(mutex_);
      const auto& list = favourites_[user];
      const int64_t page = std::max<int64_t>(1, tradegateway::parseCount(queryValue(query, "page").value_or("1")).value_or(1));
      // Rounds up to pages of ten: 10 entries make 1 page, 11 make 2.
      total = std::max<int64_t>(1, static_cast<int64_t>((list.size() + 9) / 10));
      // The list is stored oldest first and read from its end. With 23 favourites, page 2 starts
      // at i = 10 and returns indexes 12 down to 3; a page past the end returns no entries.
      for (size_t i = static_cast<size_t>(page - 1) * 10; i < list.size() && news.count() < 10; ++i) {
        const auto& f = list[list.size() - 1 - i];
        news.append(fnd::Value::dictionary({{"title", f.title}, {"clickurl", f.clickurl}, {"storetime", f.storetime}}));
      }
    }
    // Worked out again out here because the header is sent for refused requests too. An empty
    // "next" marks the last page.
    const int64_t asked = std::max<int64_t>(1, tradegateway::parseCount(queryValue(query, "page").value_or("1")).value_or(1));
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
  // An address is required since it is the key by which favourites are matched below.
  if (!allowed || clickurl.empty()) return NWSD::json(fnd::Value::dictionary({{"Err", 1}, {"Msg", "未登录或参数错误"}}));
  std::lock_guard lock(mutex_);
  if (!collect && refuseDeletions_) return NWSD::json(fnd::Value::dictionary({{"Err", 2}, {"Msg", "删除失败"}}));
  auto& list = favourites_[user];
  // Removal serves both actions. Collecting an address already held moves it to the newest place
  // with the new title and time, rather than doubling it; deleting an address that is not there
  // still answers Err 0.
  list.erase(std::remove_if(list.begin(), list.end(), [&](const Favourite& f) { return f.clickurl == clickurl; }),
             list.end());
  if (collect) list.push_back({title, clickurl, NWSD::nowText()});
  return NWSD::json(fnd::Value::dictionary({{"Err", 0}}));
}

// Returns a copy, so the caller can use it without the lock. Looking up with find() keeps an
// unknown user from gaining an empty list.
std::vector<NewsWebServer::Favourite> NewsWebServer::favourites(const std::string& user) const {
  std::lock_guard lock(mutex_);
  auto it = favourites_.find(user);
  return it == favourites_.end() ? std::vector<Favourite>() : it->second;
}

// Appends as given, with the caller's storage time and no check for an address already held, so
// entries should be added oldest first.
void NewsWebServer::addFavourite(const std::string& user, Favourite favourite) {
  std::lock_guard lock(mutex_);
  favourites_[user].push_back(std::move(favourite));
}

std::vector<std::string> NewsWebServer::served() const {
  std::lock_guard lock(mutex_);
  return served_.all();
}

}  // namespace quillon::peers
