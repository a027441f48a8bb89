/*
 * Serves an in-memory stock community (posts, bar floors, replies, recommendations, praise, votes
 * and news comments) as answers to interface 3005. Requests of services 111 to 114 enter through
 * answer, which resolves the user, takes the lock and passes them to read or write. Entries live
 * in items_ by id, while order_ keeps the order they were added in; what belongs where is found by
 * scanning order_ for a thread and kind. The add and seed methods fill the same state directly,
 * without the login and word checks that requests go through. The helpers that walk this state
 * take no lock themselves and rely on their caller holding mutex_.
 */
#include "SubInterfacePeerCommunity.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>

#include "SubInterfacePeerJson.h"

namespace quillon::peers {

namespace community_peer_detail {

using fnd::Value;

constexpr size_t kPageSize = 10;
// An entry's kind is one of these four. The entry that write creates for a praised id it does not
// know has kind -1 instead, so it matches none of them.
constexpr int kPost = 0, kFloor = 1, kReply = 2, kRecommendation = 3;

std::string textOf(const Value& data, const char* key) { return data[key].stringValue(); }

// Reads the leading number of a request field. Empty text, text without a leading number and a
// value beyond 64 bits all give 0, so a broken page number or type acts like an absent one and
// does not throw into the handler.
int64_t numberOf(const std::string& text) {
  try {
    return text.empty() ? 0 : std::stoll(text);
  } catch (...) {
    return 0;
  }
}

// Bars and news items have no entry of their own as a thread, so their thread key is a prefixed
// text. Entry ids are plain decimal numbers from newId, so a prefixed key cannot be mistaken for
// one.
std::string stockThread(const std::string& code) { return "stock:" + code; }
std::string newsThread(const std::string& id) { return "news:" + id; }

// The page asked for (1 for none), and the items of it with the answer's markers.
template <class T>
std::vector<T> pageOf(const std::vector<T>& all, const std::string& page, std::string& prev, std::string& next) {
  // Pages count from 1, and 0, a negative or an unreadable page becomes page 1. An empty prev
  // therefore means the first page, which read relies on to decide whether to send the parts that
  // belong to that page.
  const int64_t p = std::max<int64_t>(1, numberOf(page));
  prev = p > 1 ? std::to_string(p - 1) : "";
  const size_t from = static_cast<size_t>(p - 1) * kPageSize;
  std::vector<T> out;
  for (size_t i = from; i < all.size() && out.size() < kPageSize; ++i) out.push_back(all[i]);
  // With 23 entries, page 2 starts at index 10 and next is "3" because 20 < 23. Page 3 starts at
  // 20, returns three entries and leaves next empty because 30 is not below 23. A page past the
  // end returns nothing but still has a prev.
  next = from + kPageSize < all.size() ? std::to_string(p + 1) : "";
  return out;
}

// Builds one answer item. The error code travels as decimal text in the header beside the message,
// and extra entries such as the page markers go into that header too, not into the data. In this
// service 0 is success, 1 a refusal and 2 a missing login.
Value item(uint32_t service, int64_t type, int32_t error, const std::string& msg, const Value& data,
           const Value& extra = Value()) {
  Value head = SubInterfacePeerJson::header(service, static_cast<uint32_t>(type),
                                            Value::dictionary({{"error", std::to_string(error)}, {"msg", msg}}));
  if (extra.isDictionary()) head.addEntries(extra);
  return SubInterfacePeerJson::plainItem(head, data);
}

// A post body as the lists show it: the text without its tags.
std::string plainText(const std::string& html) {
  // Drops what stands between '<' and '>' and keeps the rest, so "<p>a<b>b</b></p>" becomes "ab".
  // A '>' outside a tag is kept as text, and entities are not decoded.
  std::string out;
  bool inTag = false;
  for (char c : html) {
    if (c == '<') inTag = true;
    else if (c == '>' && inTag) inTag = false;
    else if (!inTag) out += c;
  }
  return out;
}

// Decides which requests need a login and go to write; the rest go to read. A new writing type
// must be listed here as well as handled in write, or it ends in read's unknown-request answer.
bool isWrite(uint32_t service, int64_t type) {
  switch (service) {
    case 111: return type >= 2 && type <= 4;
    case 112: return type == 2 || type == 3;
    case 113: return type == 2 || type == 3 || type == 5;
    case 114: return type == 2 || type == 3 || type == 13;
    default: return false;
  }
}

}  // namespace community_peer_detail

namespace CPD = community_peer_detail;

CommunityPeer::CommunityPeer(TokenCheck tokenCheck) : tokenCheck_(std::move(tokenCheck)) {}

void CommunityPeer::setNicknameOf(NicknameOf nicknameOf) {
  std::lock_guard lock(mutex_);
  nicknameOf_ = std::move(nicknameOf);
}

// Registers one handler per service and type, all leading to answer. The handlers hold a plain
// pointer to this object, so it must outlive them.
void CommunityPeer::install(SubInterfacePeerJson& json) {
  const std::pair<uint32_t, std::vector<uint32_t>> services[] = {
      {111, {0, 1, 2, 3, 4}}, {112, {0, 1, 2, 3}}, {113, {0, 1, 2, 3, 4, 5, 6}}, {114, {0, 2, 3, 4, 5, 7, 11, 12, 13}}};
  for (const auto& [service, types] : services) {
    // Requests name their type in the data; the header may carry it too or not.
    std::set<uint32_t> all(types.begin(), types.end());
    all.insert(0);
    for (uint32_t type : all) {
      // A structured binding cannot be captured by a lambda before C++20, so the service number is
      // copied into an ordinary variable first.
      const uint32_t s = service;
      // The header is ignored here: answer takes the type from the data, so the type a handler is
      // registered under does not choose what is served.
      json.setItemHandler(3005, s, type, [this, s](const fnd::Value&, const fnd::Value& data) { return answer(s, data); });
    }
  }
}

// Call with mutex_ held, since the counter is shared by the request threads and the add methods.
// Ids only grow, but they may have gaps because write draws one before it knows whether the
// request is refused.
std::string CommunityPeer::newId() { return std::to_string(++nextId_); }

// The source is called from now() while mutex_ is held, so it must not call back into this object.
void CommunityPeer::setTimeSource(std::function<std::time_t()> source) {
  std::lock_guard lock(mutex_);
  timeSource_ = std::move(source);
}

// Gives Beijing time whatever the host's time zone: the clock is moved 8 hours (28800 seconds)
// ahead and then formatted as if it were UTC. A source answering 0 gives "1970-01-01 08:00:00".
// Call with mutex_ held because the source can be replaced.
std::string CommunityPeer::now() const {
  const std::time_t t = (timeSource_ ? timeSource_() : std::time(nullptr)) + 8 * 3600;
  std::tm tm{};
  gmtime_r(&t, &tm);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &tm);
  return text;
}

std::string CommunityPeer::addPost(const std::string& stock, const std::string& title, const std::string& content,
                                   const std::string& author, const std::string& mac) {
  std::lock_guard lock(mutex_);
  Item post;
  post.id = newId();
  post.stock = stock;
  post.title = title;
  post.content = content;
  post.author = post.nick = author;
  post.mac = mac;
  post.time = now();
  post.kind = CPD::kPost;
  // An id goes into order_ and items_ under the same lock. The scans look up each id of order_
  // with at(), which throws if the entry is missing.
  order_.push_back(post.id);
  items_[post.id] = post;
  return post.id;
}

// The thread is the id of a post or recommendation, or a "stock:" or "news:" key. It is not
// checked, so a floor under an unknown thread is stored and simply found under that key.
std::string CommunityPeer::addFloor(const std::string& thread, const std::string& content, const std::string& author,
                                    const std::string& mac) {
  std::lock_guard lock(mutex_);
  Item floor;
  floor.id = newId();
  floor.thread = thread;
  if (auto it = items_.find(thread); it != items_.end()) floor.stock = it->second.stock;
  // The bar's code is cut out of the key, as "stock:SH600000" gives "SH600000". A floor under an
  // entry has taken that entry's stock just above, and a news floor keeps an empty one.
  if (thread.rfind("stock:", 0) == 0) floor.stock = thread.substr(6);
  floor.content = content;
  floor.author = floor.nick = author;
  floor.mac = mac;
  floor.time = now();
  floor.kind = CPD::kFloor;
  order_.push_back(floor.id);
  items_[floor.id] = floor;
  return floor.id;
}

// A reply hangs under its floor: its thread is the floor's id, not the bar or news key. To learn
// which bar it belongs to, use the stock copied from the floor.
std::string CommunityPeer::addReply(const std::string& floorId, const std::string& content, const std::string& author,
                                    const std::string& mac) {
  std::lock_guard lock(mutex_);
  Item reply;
  reply.id = newId();
  reply.thread = floorId;
  if (auto it = items_.find(floorId); it != items_.end()) reply.stock = it->second.stock;
  reply.content = content;
  reply.author = reply.nick = author;
  reply.mac = mac;
  reply.time = now();
  reply.kind = CPD::kReply;
  order_.push_back(reply.id);
  items_[reply.id] = reply;
  return reply.id;
}

std::string CommunityPeer::addRecommendation(const std::string& stock, const std::string& title,
                                             const std::string& content, const std::string& author) {
  std::lock_guard lock(mutex_);
  Item rec;
  rec.id = newId();
  rec.stock = stock;
  rec.title = title;
  rec.content = content;
  rec.author = rec.nick = author;
  rec.time = now();
  rec.kind = CPD::kRecommendation;
  order_.push_back(rec.id);
  items_[rec.id] = rec;
  return rec.id;
}

// The title heads the comment list and the user's own comments; the url lets a request that names
// the news only by its address find the id. Setting the same id again replaces both.
void CommunityPeer::setNewsTopic(const std::string& newsId, const std::string& title, const std::string& url) {
  std::lock_guard lock(mutex_);
  newsTopics_[newsId] = {title, url};
}

void CommunityPeer::setBlockedWords(std::vector<std::string> words) {
  std::lock_guard lock(mutex_);
  blocked_ = std::move(words);
}

// One row of the user's own comment list. Call with mutex_ held, because it reads the parent entry
// and the topic tables in place.
fnd::Value CommunityPeer::ownCommentEntry(const Item& i) const {
  // Floors of a bar or a news item have no parent entry, as their thread is a key and not an id.
  // For those parent stays null, and the title comes from the news topic or stays empty.
  const Item* parent = items_.count(i.thread) ? &items_.at(i.thread) : nullptr;
  std::string topic = i.thread;
  std::string title, newsUrl;
  if (topic.rfind("news:", 0) == 0) {
    topic = topic.substr(5);
    if (auto t = newsTopics_.find(topic); t != newsTopics_.end()) {
      title = t->second.first;
      newsUrl = t->second.second;
    }
  } else if (parent) {
    title = parent->title.empty() ? parent->content : parent->title;
  }
  fnd::Value stock = fnd::Value::dictionary();
  if (!i.stock.empty()) {
    const auto name = stockNames_.find(i.stock);
    stock.set(i.stock, name == stockNames_.end() ? i.stock : name->second);
  }
  fnd::Value entry = fnd::Value::dictionary({{"avatar", ""}, {"authorlink", ""}, {"topid", topic}, {"topurl", newsUrl},
                                             {"good", std::to_string(i.praisedBy.size())}, {"view", "0"},
                                             {"id", i.id}, {"ip", i.nick}, {"content", i.content},
                                             {"title", title}, {"stock", stock}, {"otime", i.time}});
  // The quoted parent is added for replies and for comments on a recommendation. A floor under an
  // ordinary post has a parent too but gets only the title, taken from the post or, if that is
  // empty, from its content.
  if (parent && (i.kind == CPD::kReply || parent->kind == CPD::kRecommendation))
    entry.set("reply", fnd::Value::dictionary({{"otime", parent->time},
                                               {"ip", parent->nick},
                                               {"title", parent->title},
                                               {"content", parent->content},
                                               {"id", parent->id},
                                               {"hot", parent->kind == CPD::kRecommendation}}));
  return entry;
}

// Gives both lists of 114/7 something to show: a floor by the user with two replies from others,
// and a reply by the user under another's floor. The user then has two written comments and two
// replies received. The name must be the one the token check answers, since ownership is compared
// by it.
void CommunityPeer::seedOwnComments(const std::string& user, const std::string& code, const std::string& name) {
  const std::string mine = addStockFloor(code, name + "放量突破平台，继续持有。", user);
  addReply(mine, "同意，量能配合得不错。", "价值投资者");
  addReply(mine, "小心冲高回落，设好止损。", "短线客");
  const std::string other = addStockFloor(code, "现在还能追吗？", "新股民");
  addReply(other, "等回踩二十日线再说。", user);
}

void CommunityPeer::seedDemo(const std::vector<std::pair<std::string, std::string>>& stocks) {
  for (const auto& [code, name] : stocks) {
    // The lock is held only for this one name, because the add methods called below take the same
    // mutex themselves.
    std::lock_guard lock(mutex_);
    stockNames_[code] = name;
  }
  static const char* kFloors[] = {"量能放大，短线看多。", "回踩均线是买点吗？", "主力资金连续三天净流入。",
                                  "等待突破前高再说。"};
  // Each stock's bar ends up with 4 + 9 + 1 = 14 floors, which fills one page of ten and leaves
  // four for the second. The last floor gets seven replies, above the limit of 5 set at the end,
  // so four of them are hidden in the list.
  for (const auto& [code, name] : stocks) {
    const std::string post = addPost(code, name + "今日走势讨论", "大家怎么看" + name + "的走势？", "老股民");
    addFloor(post, "先观察一下。", "路人甲");
    addRecommendation(code, name + "深度解读", "从基本面看" + name + "的估值修复空间。", "研究员小周");
    seedHotRecommendations(code, name);
    for (const char* text : kFloors) addFloor(CPD::stockThread(code), text, "股友");
    // A longer bar: a second page, a discussed floor whose middle replies are hidden.
    for (int i = 1; i <= 9; ++i)
      addFloor(CPD::stockThread(code), name + "第" + std::to_string(i) + "个交易日观察：成交量与均线位置。", "短线客");
    const std::string discussed = addFloor(CPD::stockThread(code), "这波回调是上车机会还是下跌中继？", "价值投资者");
    static const char* kReplies[] = {"看成交量。", "中继概率大。", "分批建仓。", "等确认。", "我已上车。",
                                     "止损设好。", "同意楼上。"};
    for (const char* text : kReplies) addReply(discussed, text, "股友");
  }
  std::lock_guard lock(mutex_);
  // Hiding is switched on only if it is off, so a limit set before seeding is kept.
  if (stockRemarkLimit_ == 0) stockRemarkLimit_ = 5;
}

// Adds recommendations whose bodies hold markup, which the lists strip and the detail answer sends
// whole. The 15 comments on the second one spread over two pages, ten and five.
void CommunityPeer::seedHotRecommendations(const std::string& code, const std::string& name) {
  static const char* kComments[] = {"分析得很到位，收藏了。", "估值确实不高，但行业景气度一般。", "楼主说的三点我都认同。",
                                    "短期看资金，长期看业绩。", "等回调到年线附近再考虑。"};
  addRecommendation(code, name + "资金流向周报", "<p>本周主力资金<b>净流入</b>，北向资金小幅加仓。</p>", "数据侠");
  const std::string post = addRecommendation(
      code, name + "：三季报点评与后市展望",
      "<p>公司三季度营收同比增长<b>12.6%</b>，毛利率环比回升。</p><ul><li>现金流改善</li><li>费用率下降</li>"
      "<li>新产能年底投产</li></ul><p>维持中性偏多的判断，关注量能变化。</p>",
      "价值投资者");
  for (size_t i = 0; i < 15; ++i) addFloor(post, kComments[i % 5], "股友" + std::to_string(100 + i));
}

// Answers a copy, so the caller can read it after the lock is released while requests go on
// changing the stored entry.
std::optional<CommunityPeer::Item> CommunityPeer::item(const std::string& id) const {
  std::lock_guard lock(mutex_);
  auto it = items_.find(id);
  if (it == items_.end()) return std::nullopt;
  return it->second;
}

// The locking counterpart of kids for callers outside the class. It hands out ids, not the
// pointers, which may be used only under the lock.
std::vector<std::string> CommunityPeer::children(const std::string& thread, int kind) const {
  std::lock_guard lock(mutex_);
  std::vector<std::string> ids;
  for (const Item* i : kids(thread, kind)) ids.push_back(i->id);
  return ids;
}

int64_t CommunityPeer::bullish(const std::string& stock) const {
  std::lock_guard lock(mutex_);
  auto it = votes_.find(stock);
  return it == votes_.end() ? 0 : it->second.first;
}

int64_t CommunityPeer::bearish(const std::string& stock) const {
  std::lock_guard lock(mutex_);
  auto it = votes_.find(stock);
  return it == votes_.end() ? 0 : it->second.second;
}

// Counts the writes turned away for a missing or unknown login. Refusals decided inside write,
// such as a blocked word or a second praise, are not counted.
size_t CommunityPeer::refusedWrites() const {
  std::lock_guard lock(mutex_);
  return refused_;
}

// ---- reading ----

std::vector<const CommunityPeer::Item*> CommunityPeer::kids(const std::string& thread, int kind) const {
  // Scans every entry and answers the direct children of one thread, oldest first; callers reverse
  // the result where they want the newest on top. The pointers lead into items_, so use them only
  // while mutex_ is held.
  std::vector<const Item*> out;
  for (const std::string& id : order_) {
    const Item& i = items_.at(id);
    if (i.thread == thread && i.kind == kind) out.push_back(&i);
  }
  return out;
}

// The kind matters here because floors and replies inherit the stock of what they hang under.
// Without it a stock's posts would come mixed with the comments below them.
std::vector<const CommunityPeer::Item*> CommunityPeer::ofStock(const std::string& stock, int kind) const {
  std::vector<const Item*> out;
  for (const std::string& id : order_) {
    const Item& i = items_.at(id);
    if (i.stock == stock && i.kind == kind) out.push_back(&i);
  }
  return out;
}

// Marks the viewer's own entries by answering the viewer's own mac, and an empty text for the
// others; the mac stored with another's entry is not sent. If "u1" wrote an entry, viewer "u1"
// gets back the mac of the request and viewer "u2" gets "".
std::string CommunityPeer::macFor(const Item& item, const std::string& viewer, const std::string& viewerMac) const {
  if (!item.author.empty()) return !viewer.empty() && item.author == viewer ? viewerMac : "";
  // An entry without an author belongs to whoever asks with the same mac. The empty check keeps an
  // entry without a mac from matching a viewer without one.
  return !item.mac.empty() && item.mac == viewerMac ? viewerMac : "";
}

// Serves two shapes: a floor with its remarks, and a single reply in an expand answer. The field
// "floor" differs between them: with remarks it is the number of replies plus one, so seven
// replies give "8"; without them it is the entry's position among its siblings, counted from 1.
fnd::Value CommunityPeer::floorJson(const Item& floor, const std::string& viewer, const std::string& viewerMac,
                                    bool withAuthor, bool withRemarks) const {
  const auto floorsOfThread = kids(floor.thread, floor.kind);
  int64_t number = 1;
  for (const Item* f : floorsOfThread) {
    // Compares addresses, so the argument must be the stored entry itself. A copy would match
    // nothing and get a number one past the last sibling.
    if (f == &floor) break;
    ++number;
  }
  fnd::Value stock = fnd::Value::dictionary();
  if (!floor.stock.empty()) stock.set(floor.stock, floor.stock);
  fnd::Value json = fnd::Value::dictionary({{"id", floor.id},
                                            {"ip", floor.nick.empty() ? "游客" : floor.nick},
                                            {"content", floor.content},
                                            {"stock", stock},
                                            {"otime", floor.time},
                                            {"mac", macFor(floor, viewer, viewerMac)},
                                            {"good", std::to_string(floor.praisedBy.size())}});
  if (withAuthor) {
    json.set("avatar", "");
    json.set("authorlink", "");
    json.set("cap", "");
    json.set("star", "3");
    json.set("attr", fnd::Value::dictionary({{"lvl", 1}, {"V", 0}, {"BZ", 0}}));
  }
  if (withRemarks) {
    const auto replies = kids(floor.id, CPD::kReply);
    json.set("floor", std::to_string(replies.size() + 1));
    fnd::Value remarks = fnd::Value::array();
    int64_t n = 1;
    for (const Item* r : shownRemarks(floor, replies)) {
      remarks.append(fnd::Value::dictionary({{"id", r->id},
                                             {"ip", r->nick.empty() ? "游客" : r->nick},
                                             {"content", r->content},
                                             {"otime", r->time},
                                             {"good", std::to_string(r->praisedBy.size())},
                                             {"mac", macFor(*r, viewer, viewerMac)},
                                             {"floor", std::to_string(n++)}}));
    }
    json.set("remarks", remarks);
  } else {
    json.set("floor", std::to_string(number));
  }
  return json;
}

// Tells whether a floor's list shows only part of its replies. The limit itself is still shown
// whole: with 5, five replies all appear and a sixth starts the hiding. Bars never hide while
// their limit is 0, and floors under posts and recommendations are not shortened at all.
bool CommunityPeer::hidesMiddle(const Item& floor, size_t replies) const {
  if (floor.thread.rfind("stock:", 0) == 0) return stockRemarkLimit_ != 0 && replies > stockRemarkLimit_;
  return floor.thread.rfind("news:", 0) == 0 && replies > remarkLimit_;
}

void CommunityPeer::setStockRemarkLimit(size_t limit) {
  std::lock_guard lock(mutex_);
  // 0 turns hiding off, and 1 or 2 become 3. Hiding then starts at four replies or more, so the
  // first two and the last are three different replies with at least one left between them.
  stockRemarkLimit_ = limit == 0 ? 0 : std::max<size_t>(limit, 3);
}

std::string CommunityPeer::addStockFloor(const std::string& stock, const std::string& content,
                                         const std::string& author, const std::string& mac) {
  return addFloor(CPD::stockThread(stock), content, author, mac);
}

// Shows the first two replies and the last. Of seven replies these are indexes 0, 1 and 6, while
// hiddenRemarks gives indexes 2 to 5. The two must cut at the same places, or a reply would be
// missing or appear twice once the client expands the floor.
std::vector<const CommunityPeer::Item*> CommunityPeer::shownRemarks(const Item& floor,
                                                                    const std::vector<const Item*>& replies) const {
  if (!hidesMiddle(floor, replies.size())) return replies;
  return {replies[0], replies[1], replies.back()};
}

std::vector<const CommunityPeer::Item*> CommunityPeer::hiddenRemarks(const Item& floor,
                                                                     const std::vector<const Item*>& replies) const {
  // If nothing is hidden this answers every reply, not none, so an expand request for a short
  // floor still lists them all.
  if (!hidesMiddle(floor, replies.size())) return replies;
  return std::vector<const Item*>(replies.begin() + 2, replies.end() - 1);
}

void CommunityPeer::setRemarkLimit(size_t limit) {
  std::lock_guard lock(mutex_);
  remarkLimit_ = std::max<size_t>(limit, 3);
}

void CommunityPeer::seedNewsComments(const std::string& newsId, size_t floors, size_t maxDepth) {
  static const char* kTexts[] = {"这条消息利好整个板块，明天大概率高开。", "数据看着不错，但还要看后续的落地情况。",
                                 "同意楼上的看法，不过仓位要控制好。", "消息早就出来了，已经反映在股价里了。",
                                 "长期看好，短期波动不用太在意。", "有没有人知道这家公司的订单情况？"};
  for (size_t i = 0; i < floors; ++i) {
    const std::string floor = addFloor(CPD::newsThread(newsId), kTexts[i % 6], "股友" + std::to_string(1000 + i * 7));
    // Varies the replies from floor to floor in a fixed pattern, so a test gets the same tree each
    // time. With maxDepth 4 the first five floors get 0, 3, 1, 4 and 2 replies. A maxDepth of 0
    // gives none.
    const size_t depth = maxDepth == 0 ? 0 : (i * 3) % (maxDepth + 1);
    for (size_t d = 0; d < depth; ++d)
      addReply(floor, kTexts[(i + d + 1) % 6], "股友" + std::to_string(2000 + i * 11 + d));
  }
}

// Sends the content with its markup; the list answers replace it with plain text afterwards. The
// reply count covers direct comments only, not the replies below them.
fnd::Value CommunityPeer::recommendationJson(const Item& rec) const {
  fnd::Value stock = fnd::Value::dictionary();
  if (!rec.stock.empty()) stock.set(rec.stock, rec.stock);
  return fnd::Value::dictionary({{"avatar", ""},
                                 {"id", rec.id},
                                 {"ip", rec.nick},
                                 {"content", rec.content},
                                 {"cap", "研究员"},
                                 {"title", rec.title},
                                 {"stock", stock},
                                 {"otime", rec.time},
                                 {"good", std::to_string(rec.praisedBy.size())},
                                 {"reply", std::to_string(kids(rec.id, CPD::kFloor).size())},
                                 {"view", std::to_string(rec.views)},
                                 {"callurl", ""},
                                 {"calltype", "0"},
                                 {"authortype", ""},
                                 {"authorlink", ""},
                                 {"attr", fnd::Value::dictionary({{"lvl", 3}, {"V", 1}, {"BZ", 0}})}});
}

// Entry point of the handlers. It settles who is asking first, then holds mutex_ for the whole of
// read or write, so a request sees and changes the community in one piece.
fnd::Value CommunityPeer::answer(uint32_t service, const fnd::Value& data) {
  const int64_t type = CPD::numberOf(CPD::textOf(data, "type"));
  const std::string token = CPD::textOf(data, "token");
  // An empty token or "0" means a guest, and the token check is not asked. A token the check does
  // not accept also leaves no user: reading still works as a guest, while writes are refused.
  const std::optional<std::string> user = token.empty() || token == "0" ? std::nullopt : tokenCheck_(token);
  // The account service is asked outside the community's lock.
  NicknameOf nicknameOf;
  {
    std::lock_guard lock(mutex_);
    // Copied under the lock because setNicknameOf may replace it at any time, then called without
    // the lock so a slow or reentrant account lookup does not hold up other requests.
    nicknameOf = nicknameOf_;
  }
  std::string nick;
  // The nickname is stored with what is written, so it is looked up for writes alone. Without one,
  // the user's own name is shown.
  if (user && CPD::isWrite(service, type)) nick = (nicknameOf ? nicknameOf(*user) : std::nullopt).value_or("");
  if (user && nick.empty()) nick = *user;
  std::lock_guard lock(mutex_);
  if (service == 114 && type == 0)
    return CPD::item(114, 0, user ? 0 : 2, user ? "" : "请先登录", fnd::Value::dictionary());
  if (CPD::isWrite(service, type)) {
    if (!user) {
      ++refused_;
      return CPD::item(service, type, 2, "请先登录", fnd::Value::dictionary());
    }
    return write(service, type, data, *user, nick);
  }
  return read(service, type, data, user.value_or(""), CPD::textOf(data, "mac"));
}

// Answers the requests that are not writes; call with mutex_ held. An empty viewer is a guest. It
// is not const because opening a post or recommendation counts a view.
fnd::Value CommunityPeer::read(uint32_t service, int64_t type, const fnd::Value& data, const std::string& viewer,
                               const std::string& viewerMac) {
  std::string prev, next;
  const std::string page = CPD::textOf(data, "page");
  const std::string opid = CPD::textOf(data, "opid");
  const auto reversed = [](std::vector<const Item*> v) {
    std::reverse(v.begin(), v.end());
    return v;
  };
  // Reads prev and next when it is called, so pageOf must have filled them before this runs.
  const auto pageExtra = [&] { return fnd::Value::dictionary({{"prev", prev}, {"next", next}}); };
  const auto floorsOf = [&](const std::vector<const Item*>& floors, bool withAuthor) {
    fnd::Value out = fnd::Value::array();
    for (const Item* f : floors) out.append(floorJson(*f, viewer, viewerMac, withAuthor, true));
    return out;
  };
  // The replies of one floor, as the expand answers list them: a news floor's hidden middle, or
  // every reply.
  const auto expanded = [&](bool withAuthor) {
    // Replies listed here carry their position among all replies of the floor. With seven replies
    // and the middle hidden, the four answered are numbered 3 to 6.
    fnd::Value out = fnd::Value::array();
    auto it = items_.find(opid);
    const auto replies = kids(opid, CPD::kReply);
    for (const Item* r : it == items_.end() ? replies : hiddenRemarks(it->second, replies))
      out.append(floorJson(*r, viewer, viewerMac, withAuthor, false));
    return out;
  };
  if (service == 111 && type == 0) {
    fnd::Value out = fnd::Value::array();
    for (const Item* p : CPD::pageOf(reversed(ofStock(CPD::textOf(data, "stocks"), CPD::kPost)), page, prev, next)) {
      out.append(fnd::Value::dictionary({{"id", p->id}, {"ip", p->nick}, {"summary", p->content}, {"title", p->title},
                                         {"otime", p->time}, {"source", "股吧"}, {"img", ""},
                                         {"recoverc", std::to_string(kids(p->id, CPD::kFloor).size())},
                                         {"browsec", std::to_string(p->views)},
                                         {"good", std::to_string(p->praisedBy.size())}, {"ptype", "0"}, {"type", "0"},
                                         {"istop", "0"}, {"mac", macFor(*p, viewer, viewerMac)}, {"udtype", "0"},
                                         {"url", ""}, {"stock", fnd::Value::dictionary({{p->stock, p->stock}})}}));
    }
    return CPD::item(111, 0, 0, "", out, pageExtra());
  }
  if (service == 111 && type == 1) {
    auto it = items_.find(opid);
    if (it == items_.end()) return CPD::item(111, 1, 1, "帖子不存在", fnd::Value::array());
    // Counted before the entry is built, so the number sent includes this visit.
    ++it->second.views;
    fnd::Value out = fnd::Value::array();
    const auto entry = [&](const Item& i) {
      return fnd::Value::dictionary({{"id", i.id}, {"ip", i.nick}, {"content", i.content}, {"title", i.title},
                                     {"ctime", i.time}, {"cmtcount", std::to_string(kids(i.id, CPD::kFloor).size())},
                                     {"viewcount", std::to_string(i.views)},
                                     {"good", std::to_string(i.praisedBy.size())}, {"ptype", "0"}, {"type", "0"},
                                     {"mac", macFor(i, viewer, viewerMac)}, {"remac", ""}, {"reip", ""},
                                     {"udtype", "0"}, {"stock", fnd::Value::dictionary()}});
    };
    // The post itself leads the first page in addition to the ten floors, so that page can hold
    // eleven entries. The test treats 0 and unreadable pages as the first, just as pageOf does.
    if (CPD::numberOf(page) <= 1) out.append(entry(it->second));
    for (const Item* f : CPD::pageOf(kids(opid, CPD::kFloor), page, prev, next)) out.append(entry(*f));
    return CPD::item(111, 1, 0, "", out, pageExtra());
  }
  // The bar of a stock, newest floor first, for two services with different layouts. In 112 "hot"
  // holds the praised floors; in 113 "hot" holds recommendations and the praised floors go into
  // "like".
  if ((service == 112 || service == 113) && type == 0) {
    const std::string stock = CPD::textOf(data, "stocks");
    auto floors = reversed(kids(CPD::stockThread(stock), CPD::kFloor));
    // Takes the three newest floors that have any praise, not the three with the most. They come
    // from the whole bar and not just the current page, and they still appear among the recent
    // ones as well.
    std::vector<const Item*> liked;
    for (const Item* f : floors)
      if (!f->praisedBy.empty() && liked.size() < 3) liked.push_back(f);
    const auto recent = CPD::pageOf(floors, page, prev, next);
    // Must follow pageOf, which sets prev. Later pages send the hot and like lists empty, so the
    // client does not get them again with every page.
    const bool first = prev.empty();
    fnd::Value body = fnd::Value::dictionary();
    if (service == 112) {
      body.set("hot", first ? floorsOf(liked, false) : fnd::Value::array());
      body.set("recent", floorsOf(recent, false));
      fnd::Value extra = pageExtra();
      extra.set("stockcolor", "");
      extra.set("stocktype", "1");
      return CPD::item(112, 0, 0, "", body, extra);
    }
    fnd::Value hot = fnd::Value::array();
    if (first)
      for (const Item* r : reversed(ofStock(stock, CPD::kRecommendation))) {
        fnd::Value row = recommendationJson(*r);
        row.set("content", CPD::plainText(r->content));
        hot.append(row);
      }
    body.set("hot", hot);
    body.set("like", first ? floorsOf(liked, true) : fnd::Value::array());
    body.set("recent", floorsOf(recent, true));
    fnd::Value extra = pageExtra();
    extra.set("cap", "股友");
    return CPD::item(113, 0, 0, "", body, extra);
  }
  // The expand requests are 112/1, 113/1 and 114/5. The two checks below sort out the other pairs
  // that this combined condition lets through, such as 114/1.
  if ((service == 112 || service == 113 || service == 114) && (type == 1 || type == 5)) {
    if (service == 114 && type != 5) return CPD::item(service, type, 1, "未知请求", fnd::Value());
    if (service != 114 && type != 1) return CPD::item(service, type, 1, "未知请求", fnd::Value());
    return CPD::item(service, type, 0, "", expanded(service != 112));
  }
  if (service == 113 && type == 4) {
    auto it = items_.find(opid);
    // The kind is checked as well as the id, so the id of a post or a floor is answered as an
    // unknown recommendation.
    if (it == items_.end() || it->second.kind != CPD::kRecommendation)
      return CPD::item(113, 4, 1, "推荐不存在", fnd::Value::array());
    ++it->second.views;
    fnd::Value out = fnd::Value::array();
    if (CPD::numberOf(page) <= 1) out.append(recommendationJson(it->second));
    for (const Item* c : CPD::pageOf(kids(opid, CPD::kFloor), page, prev, next))
      out.append(fnd::Value::dictionary({{"avatar", ""}, {"id", c->id}, {"ip", c->nick}, {"content", c->content},
                                         {"cap", ""}, {"otime", c->time}, {"authorlink", ""},
                                         {"attr", fnd::Value::dictionary({{"lvl", 1}})}}));
    return CPD::item(113, 4, 0, "", out, pageExtra());
  }
  if (service == 113 && type == 6) {
    fnd::Value out = fnd::Value::array();
    for (const Item* r : CPD::pageOf(reversed(ofStock(CPD::textOf(data, "stock"), CPD::kRecommendation)), page, prev, next))
    {
      fnd::Value row = recommendationJson(*r);
      row.set("content", CPD::plainText(r->content));
      out.append(row);
    }
    return CPD::item(113, 6, 0, "", out, pageExtra());
  }
  // A news item needs no registration to be commented on: an unknown id gets an empty title and
  // whatever floors exist under its key. The topic is sent with the first page only.
  if (service == 114 && type == 4) {
    fnd::Value body = fnd::Value::dictionary();
    const auto floors = reversed(kids(CPD::newsThread(opid), CPD::kFloor));
    const auto shown = CPD::pageOf(floors, page, prev, next);
    if (prev.empty()) {
      auto topic = newsTopics_.find(opid);
      body.set("topic", fnd::Value::dictionary({{"id", opid},
                                                {"title", topic == newsTopics_.end() ? "" : topic->second.first},
                                                {"good", "0"},
                                                {"view", "0"},
                                                {"star", "3"},
                                                {"avatar", ""}}));
    }
    body.set("reply", floorsOf(shown, true));
    fnd::Value extra = pageExtra();
    extra.set("cap", "");
    return CPD::item(114, 4, 0, "", body, extra);
  }
  if (service == 114 && type == 7) {
    if (viewer.empty()) return CPD::item(114, 7, 2, "请先登录", fnd::Value::array());
    // Subtype "3" asks for the replies others wrote to the viewer; any other value asks for what
    // the viewer wrote.
    const bool repliesToMe = CPD::textOf(data, "subtype") == "3";
    std::vector<const Item*> mine;
    // Walks backwards so the newest comes first. Posts and recommendations are skipped, as this
    // list is about comments.
    for (auto it = order_.rbegin(); it != order_.rend(); ++it) {
      const Item& i = items_.at(*it);
      if (i.kind != CPD::kFloor && i.kind != CPD::kReply) continue;
      const Item* parent = items_.count(i.thread) ? &items_.at(i.thread) : nullptr;
      const bool written = i.author == viewer;
      // Only a reply under the viewer's own floor counts, and the viewer's answers to themselves
      // are left out. A floor under the viewer's post is not a reply in this sense.
      const bool toMe = i.kind == CPD::kReply && parent && parent->author == viewer && i.author != viewer;
      if (repliesToMe ? toMe : written) mine.push_back(&i);
    }
    fnd::Value out = fnd::Value::array();
    for (const Item* i : CPD::pageOf(mine, page, prev, next)) out.append(ownCommentEntry(*i));
    return CPD::item(114, 7, 0, "", out, pageExtra());
  }
  if (service == 114 && type == 11) {
    // The news item is named by its address; its comments by its id.
    const std::string url = CPD::textOf(data, "url");
    // If no topic matches, the address itself serves as the id, and the counts are those stored
    // under it.
    std::string id = url;
    // Addresses name the item by their path: the host the client reached may be another name of
    // the news server.
    const auto pathOf = [](const std::string& address) {
      // The 3 skips "://", so the search finds the slash that begins the path and not one of the
      // scheme. An address without a scheme or without a path is compared whole.
      const size_t scheme = address.find("://");
      const size_t slash = scheme == std::string::npos ? std::string::npos : address.find('/', scheme + 3);
      return slash == std::string::npos ? address : address.substr(slash);
    };
    for (const auto& [newsId, topic] : newsTopics_)
      if (!url.empty() && (topic.second == url || (!topic.second.empty() && pathOf(topic.second) == pathOf(url))))
        id = newsId;
    int64_t good = 0, replies = 0;
    // Praise for a news item is stored on an entry under its bare id, while its comments hang
    // under the "news:" key. That is why the two counts are looked up in different ways.
    if (auto it = items_.find(id); it != items_.end()) good = static_cast<int64_t>(it->second.praisedBy.size());
    replies = static_cast<int64_t>(kids(CPD::newsThread(id), CPD::kFloor).size());
    return CPD::item(114, 11, 0, "",
                   fnd::Value::dictionary({{"id", id}, {"good", good}, {"reply", replies}, {"view", replies * 7 + 1}}));
  }
  if (service == 114 && type == 12) {
    auto it = votes_.find(CPD::textOf(data, "stock"));
    const auto counts = it == votes_.end() ? std::pair<int64_t, int64_t>{0, 0} : it->second;
    return CPD::item(114, 12, 0, "", fnd::Value::dictionary({{"lp", counts.first}, {"sp", counts.second}}));
  }
  return CPD::item(service, static_cast<uint32_t>(type), 1, "未知请求", fnd::Value::dictionary());
}

// Carries out a write for a user already checked by answer, with mutex_ held. Refusals carry error
// 1 and a message, and entries are stored only at the very end, once nothing can refuse them.
fnd::Value CommunityPeer::write(uint32_t service, int64_t type, const fnd::Value& data, const std::string& user,
                                const std::string& nick) {
  const std::string content = CPD::textOf(data, "content");
  const std::string opid = CPD::textOf(data, "opid");
  const std::string mac = CPD::textOf(data, "mac");
  const auto ok = [&] { return CPD::item(service, type, 0, "", fnd::Value::dictionary()); };
  const auto refuse = [&](const std::string& msg) { return CPD::item(service, type, 1, msg, fnd::Value::dictionary()); };
  // Checked first, for every kind of write. Empty words are skipped because an empty text is found
  // in any content and would refuse everything.
  for (const std::string& word : blocked_)
    if (!word.empty() && content.find(word) != std::string::npos) return refuse("内容含有敏感词");
  // Service 111 praises with type 4 (its type 3 is a comment); the others with type 3.
  const bool praise = service == 111 ? type == 4 : type == 3;
  if (praise) {
    auto it = items_.find(opid);
    if (it == items_.end()) {
      // A news item (or anything else the service does not list) is praised by its id.
      Item news;
      news.id = opid;
      // The entry is left out of order_, so the scans do not see it and it appears in no list. It
      // exists only to hold the praise.
      news.kind = -1;
      it = items_.emplace(opid, news).first;
    }
    // Inserting into the set fails if the user is already there, which limits each user to one
    // praise per entry. The count sent to clients is the size of this set.
    if (!it->second.praisedBy.insert(user).second) return refuse("已赞过");
    return ok();
  }
  if (service == 114 && type == 13) {
    const std::string stock = CPD::textOf(data, "stock");
    const int64_t position = CPD::numberOf(CPD::textOf(data, "position"));
    auto& counts = votes_[stock];
    auto& mine = userVotes_[{user, stock}];
    // Positions 1 and 2 vote for the first and second count; -1 and -2 take the same vote back.
    // After a vote of 2, a -2 matches because -(-2) is 2, lowers the second count and frees the
    // user to vote again. A -1 would be refused there, so no one can lower a count they did not
    // raise.
    if (position == 1 || position == 2) {
      if (mine != 0) return refuse("今天已经投过票了");
      (position == 1 ? counts.first : counts.second) += 1;
      mine = position;
    } else if (position == -1 || position == -2) {
      if (mine != -position) return refuse("没有可撤销的投票");
      (position == -1 ? counts.first : counts.second) -= 1;
      mine = 0;
    } else {
      return refuse("投票无效");
    }
    return ok();
  }
  // Comes after praise and votes because those carry no text and would be refused here.
  if (content.empty()) return refuse("内容不能为空");
  // Where the text goes: a new post, a floor of a thread, or a reply under a floor.
  Item written;
  written.id = newId();
  written.content = content;
  written.author = user;
  written.nick = nick;
  written.mac = mac;
  written.time = now();
  const std::string rpid = CPD::textOf(data, "rpid");
  // Chooses where a comment hangs, keeping the tree to two levels. A given rpid wins; otherwise
  // the kind of the entry named by opid decides. If reply 15 hangs under floor 12, answering 15
  // stores a reply under 12, so the floor's list shows it. When opid names anything else, the text
  // becomes a floor of the given thread.
  const auto floorOrReplyUnder = [&](const std::string& thread) {
    auto parent = items_.find(opid);
    if (!rpid.empty()) {
      written.kind = CPD::kReply;
      written.thread = rpid;
    } else if (parent != items_.end() && parent->second.kind == CPD::kFloor) {
      written.kind = CPD::kReply;
      written.thread = opid;
    } else if (parent != items_.end() && parent->second.kind == CPD::kReply) {
      // A reply to a quoted floor joins the floor that quotes it.
      written.kind = CPD::kReply;
      written.thread = parent->second.thread;
    } else {
      written.kind = CPD::kFloor;
      written.thread = thread;
    }
  };
  if (service == 111 && type == 2) {
    written.kind = CPD::kPost;
    written.stock = CPD::textOf(data, "stock");
    written.title = content.substr(0, std::min<size_t>(content.size(), 30));
  } else if (service == 111 && type == 3) {
    if (!items_.count(opid)) return refuse("帖子不存在");
    floorOrReplyUnder(opid);
  } else if ((service == 112 || service == 113) && type == 2) {
    written.stock = CPD::textOf(data, "stock");
    // No opid means a new floor in the stock's bar; with one, the text answers an existing
    // comment, which must be there.
    if (opid.empty()) {
      written.kind = CPD::kFloor;
      written.thread = CPD::stockThread(written.stock);
    } else {
      if (!items_.count(opid)) return refuse("评论不存在");
      floorOrReplyUnder(CPD::stockThread(written.stock));
    }
  } else if (service == 113 && type == 5) {
    if (!items_.count(opid)) return refuse("推荐不存在");
    floorOrReplyUnder(opid);
  } else if (service == 114 && type == 2) {
    written.stock = CPD::textOf(data, "stock");
    // Here opid is the news id for a new floor or a comment's id for an answer, so an unknown one
    // is not refused. A news item that was praised does have an entry, but its kind -1 is neither
    // floor nor reply, so the comment still becomes a floor.
    floorOrReplyUnder(CPD::newsThread(opid));
  } else {
    return refuse("未知请求");
  }
  // Must run after the thread is chosen. An answer takes over the stock of what it hangs under
  // unless the request named one, so the own comment list can show a stock for replies too.
  if (auto parent = items_.find(written.thread); parent != items_.end() && written.stock.empty())
    written.stock = parent->second.stock;
  order_.push_back(written.id);
  items_[written.id] = written;
  return ok();
}

}  // namespace quillon::peers
