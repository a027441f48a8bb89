/*
 * Answers news requests from a fixture tree, both as JSON items of interface 3005 and as push
 * feeds, and keeps the comments that clients post. install and installFeeds register lambdas that
 * hold this, so the peer must outlive the servers' use of them. For the 3005 items, wrap puts the
 * news host into the data and applies the chosen encoding. One non-recursive mutex guards the
 * settings and the comments, so a handler must release it before it calls wrap, withHost or
 * comments.
 */
#include "SubInterfacePeerNews.h"

#include <algorithm>
#include <functional>

#include "WebSocketServer.h"
#include "TradeWire.h"

namespace quillon::peers {

namespace news_services_peer_detail {

// A page that does not parse or is below 1 becomes 1, so callers can compute (page - 1) * 10
// without going below zero.
int64_t pageOf(const fnd::Value& data, const char* key = "page") {
  const std::string text = data[key].stringValue();
  const int64_t page = tradegateway::parseCount(text).value_or(0);
  return page < 1 ? 1 : page;
}

// Empty pieces are dropped: "a,,b," gives "a" and "b", and an empty text gives an empty list.
std::vector<std::string> split(const std::string& text) {
  std::vector<std::string> out;
  size_t start = 0;
  while (start <= text.size()) {
    // Without a further comma find returns npos, which min cuts to the text's size; start then
    // becomes size + 1 and the loop ends after the last piece.
    const size_t end = std::min(text.find(',', start), text.size());
    if (end > start) out.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return out;
}

}  // namespace news_services_peer_detail

namespace NSPD = news_services_peer_detail;

NewsServicesPeer::NewsServicesPeer(NewsFixtureTree tree, StockName stockName)
    : tree_(std::move(tree)), stockName_(std::move(stockName)) {}

void NewsServicesPeer::setEncoding(Encoding encoding, std::string key) {
  // Mode and key change under one lock, so wrap never pairs a new mode with the old key.
  std::lock_guard lock(mutex_);
  encoding_ = encoding;
  key_ = std::move(key);
}

void NewsServicesPeer::setHost(std::string base) {
  std::lock_guard lock(mutex_);
  host_ = std::move(base);
}

// Rewrites strings at any depth of arrays and dictionaries. Dictionary keys and other kinds of
// values stay as they are.
fnd::Value NewsServicesPeer::withHost(const fnd::Value& value) const {
  const std::string mark = NewsFixtureTree::kHostMark;
  std::string host;
  {
    // The host is copied out so that the walk over the tree runs without the lock.
    std::lock_guard lock(mutex_);
    host = host_;
  }
  if (host.empty()) return value;
  const std::function<fnd::Value(const fnd::Value&)> walk = [&](const fnd::Value& v) -> fnd::Value {
    if (v.isString()) {
      std::string text = v.str();
      // The search resumes after the inserted host, so a host that itself contained the mark could
      // not keep the loop running forever.
      for (size_t at = 0; (at = text.find(mark, at)) != std::string::npos; at += host.size()) text.replace(at, mark.size(), host);
      return fnd::Value(text);
    }
    if (v.isArray()) {
      fnd::Value out = fnd::Value::array();
      for (const fnd::Value& item : v.items()) out.append(walk(item));
      return out;
    }
    if (v.isDictionary()) {
      fnd::Value out = fnd::Value::dictionary();
      for (const auto& [key, item] : v.entries()) out.set(key, walk(item));
      return out;
    }
    return v;
  };
  return walk(value);
}

fnd::Value NewsServicesPeer::wrap(const fnd::Value& header, const fnd::Value& data_) const {
  // withHost locks mutex_ itself, so it has to finish before the lock below is taken; the other
  // order would deadlock. The header is not rewritten here.
  const fnd::Value data = withHost(data_);
  std::lock_guard lock(mutex_);
  switch (encoding_) {
    case Encoding::Plain: return SubInterfacePeerJson::plainItem(header, data);
    case Encoding::Zipped: return SubInterfacePeerJson::zippedItem(header, data, true);
    case Encoding::Secret: return SubInterfacePeerJson::secretItem(header, data, key_, false);
    case Encoding::SecretZipped: return SubInterfacePeerJson::secretItem(header, data, key_, true);
  }
  return {};
}

void NewsServicesPeer::install(SubInterfacePeerJson& json) {
  json.setItemHandler(3005, 100, 0, [this](const fnd::Value&, const fnd::Value& data) {
    fnd::Value all = fnd::Value::array();
    for (const std::string& code : NSPD::split(data["stocks"].stringValue())) {
      const std::string name = stockName_ ? stockName_(code).value_or(code) : code;
      // Each stock's news follows in the order the codes were asked; the stocks are not merged by
      // time.
      all.appendAll(tree_.stockNews(code, name, 5));
    }
    const int64_t page = NSPD::pageOf(data);
    fnd::Value items = fnd::Value::array();
    // With 12 items, page 2 starts at index 10 and takes two; page 3 starts at 20, past the end,
    // and gives an empty list, not an error.
    for (size_t i = static_cast<size_t>(page - 1) * 10; i < all.count() && items.count() < 10; ++i) items.append(all.at(i));
    // Exactly 10 items on page 1 give 10 < 10, so no empty second page is announced.
    const bool more = static_cast<size_t>(page) * 10 < all.count();
    return wrap(SubInterfacePeerJson::header(100, 0, fnd::Value::dictionary(
                                                         {{"error", "0"}, {"next", more ? std::to_string(page + 1) : ""}})),
                items);
  });
  // The news item is "id" (the floors page) or "opid" (the comment list page).
  const auto itemId = [](const fnd::Value& data) {
    const std::string id = data["id"].stringValue();
    return id.empty() ? data["opid"].stringValue() : id;
  };
  const auto commentList = [this, itemId](const fnd::Value& data) {
    const std::string id = itemId(data);
    const int64_t page = NSPD::pageOf(data);
    std::vector<std::string> texts = comments(id);
    fnd::Value items = fnd::Value::array();
    // i counts back from the newest comment, which is stored last: with 12 comments, page 2 covers
    // i 10 and 11, which read texts[1] and texts[0].
    for (size_t i = static_cast<size_t>(page - 1) * 10; i < texts.size() && items.count() < 10; ++i)
      items.append(fnd::Value::dictionary({{"id", id + "-c" + std::to_string(i)},
                                           {"content", texts[texts.size() - 1 - i]},
                                           {"ctime", tree_.today() + " 10:00:00"},
                                           {"ip", "股友"},
                                           {"viewcount", "0"},
                                           {"cmtcount", "0"}}));
    const bool more = static_cast<size_t>(page) * 10 < texts.size();
    return wrap(SubInterfacePeerJson::header(
                    101, 1, fnd::Value::dictionary({{"error", "0"},
                                                    {"prev", page > 1 ? std::to_string(page - 1) : ""},
                                                    {"next", more ? std::to_string(page + 1) : ""}})),
                items);
  };
  const auto comment = [this, itemId](const fnd::Value& data) {
    const std::string text = data["content"].stringValue();
    if (text.empty())
      return wrap(SubInterfacePeerJson::header(101, 3, fnd::Value::dictionary({{"error", "1"}, {"msg", "评论内容不能为空"}})),
                  fnd::Value::dictionary());
    bool refused = false;
    {
      // The refusal flag and the store are handled under one lock, which ends with this block
      // because wrap below locks the same mutex.
      std::lock_guard lock(mutex_);
      refused = refuseComments_;
      if (!refused) comments_[itemId(data)].push_back(text);
    }
    if (refused)
      return wrap(SubInterfacePeerJson::header(101, 3, fnd::Value::dictionary({{"error", "1"}, {"msg", "评论暂不可用"}})),
                  fnd::Value::dictionary());
    return wrap(SubInterfacePeerJson::header(101, 3, fnd::Value::dictionary({{"error", "0"}})), fnd::Value::dictionary());
  };
  // Requests name their type in the data (the header may carry it too).
  for (uint32_t type : {0u, 1u, 3u})
    json.setItemHandler(3005, 101, type, [commentList, comment](const fnd::Value&, const fnd::Value& data) {
      // The same choice is registered for header types 0, 1 and 3, so the data decides: "3" posts
      // a comment, anything else lists them.
      return data["type"].stringValue() == "3" ? comment(data) : commentList(data);
    });
  // Fetched before the next line replaces it; otherwise the fallback would be this very handler.
  // It may be empty, so it is tested before use.
  SubInterfacePeerJson::ItemHandler before = json.itemHandler(3005, 110, 0);
  json.setItemHandler(3005, 110, 0, [this, before](const fnd::Value& header, const fnd::Value& data) -> fnd::Value {
    const std::string key = data["key"].stringValue();
    if (key.rfind("1100002/", 0) != 0) {
      if (before) return before(header, data);
      return SubInterfacePeerJson::plainItem(
          SubInterfacePeerJson::header(110, 0, fnd::Value::dictionary({{"key", key}, {"next", key}})), fnd::Value::array());
    }
    // 8 is the length of "1100002/", so "1100002/2" leaves "2". An unreadable page becomes 0 and
    // gets error 1, whereas pageOf would turn it into page 1.
    const int64_t page = tradegateway::parseCount(key.substr(8)).value_or(0);
    if (page < 1 || page > NewsFixtureTree::kExpressPages)
      return wrap(SubInterfacePeerJson::header(110, 0, fnd::Value::dictionary({{"error", "1"}, {"key", key}})),
                  fnd::Value::array());
    fnd::Value head = SubInterfacePeerJson::header(110, 0, fnd::Value::dictionary({{"error", "0"}}));
    // wrap rewrites only the data, so addresses in the header get their host here.
    head.addEntries(withHost(tree_.expressHeader(static_cast<int>(page))));
    return wrap(head, tree_.expressItems(static_cast<int>(page)));
  });
}

void NewsServicesPeer::installFeeds(WebSocketServer& server) {
  for (bool second : {false, true}) {
    server.setAnswerer(second ? "/user/news/getv2" : "/user/news/get",
                       [this, second](const WebSocketServer::Command& command) -> std::vector<std::string> {
                         auto page = command.query.find("page");
                         // A missing page means the first, while one that does not parse becomes 0
                         // and gets the error envelope.
                         const int64_t number = page == command.query.end() ? 1 : tradegateway::parseCount(page->second).value_or(0);
                         if (number < 1 || number > NewsFixtureTree::kPersonalisedPages)
                           return {WebSocketServer::envelope(command.qid(), 1, fnd::Value("没有更多资讯"))};
                         // The feeds use withHost but not wrap, so setEncoding has no effect on
                         // them.
                         const fnd::Value payload = withHost(tree_.personalisedPage(static_cast<int>(number), second));
                         return {WebSocketServer::envelope(command.qid(), 0,
                                                           fnd::Value::dictionary({{"RepDataUserNews", payload}}))};
                       });
  }
}

// find is used so that asking for an unknown id does not add an entry. The result is a copy, so
// the caller can read it without the lock.
std::vector<std::string> NewsServicesPeer::comments(const std::string& newsId) const {
  std::lock_guard lock(mutex_);
  auto it = comments_.find(newsId);
  return it == comments_.end() ? std::vector<std::string>() : it->second;
}

}  // namespace quillon::peers
