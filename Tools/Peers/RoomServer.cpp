/*
 * Plays the server of live chat rooms on top of a messaging service. A request comes in as a
 * custom element in a room's group; received unpacks and records it, answer hands it to a scripted
 * Answerer or to a handler from services(), and reply sends the result to the asker alone, while
 * push tells the room. Room state sits behind mutex_: handlers start with it held and let it go
 * before they send. The chat script runs on its own thread, with chatMutex_ for its stop flag, and
 * must be joined before the server goes.
 */
#include "RoomServer.h"

#include <zlib.h>

#include <chrono>
#include <iterator>
#include <cmath>

#include "AccountCrypto.h"
#include "AccountService.h"
#include "Foundation/Clock.h"
#include "Foundation/Json.h"
#include "ImService.h"
#include "LiveWorld.h"
#include "PeerCrypto.h"

namespace quillon::peers {

namespace RoomServer_detail {

// Wraps the object as base64 of its JSON text in a single custom element. The received method
// undoes the same wrapping for requests.
fnd::Value customElems(const fnd::Value& object) {
  const std::string text = fnd::json::write(object);
  return fnd::Value::array(
      {fnd::Value::dictionary({{"kind", "custom"}, {"data", crypto::base64(crypto::bytesOf(text))}})});
}

std::string gzip(const std::string& plain) {
  z_stream zs{};
  // Window bits 15 plus 16 make zlib write a gzip header and trailer instead of its own. If the
  // set-up fails, the result is an empty string.
  if (deflateInit2(&zs, Z_DEFAULT_COMPRESSION, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY) != Z_OK) return {};
  // Sized for the worst case up front, so that the single deflate call with Z_FINISH can end the
  // stream; the string is then cut to the bytes really written.
  std::string out(deflateBound(&zs, plain.size()) + 32, '\0');
  zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(plain.data()));
  zs.avail_in = static_cast<uInt>(plain.size());
  zs.next_out = reinterpret_cast<Bytef*>(out.data());
  zs.avail_out = static_cast<uInt>(out.size());
  deflate(&zs, Z_FINISH);
  out.resize(zs.total_out);
  deflateEnd(&zs);
  return out;
}

double steadyNow() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// Makes room for one more entry in `held` once it holds `most`: the entries that may go and are
// older than `window` seconds go, and when that frees nothing, the oldest that may go.
template <class Map, class MayGo>
void makeRoom(Map& held, size_t most, double now, double window, MayGo mayGo) {
  // With most 3, a window of 60 and ages 5, 50 and 90, the entry aged 90 goes and that is enough.
  // With a window of 100 none has expired, so the oldest, again 90, goes. If no entry may go,
  // nothing is erased and the caller's insert takes the map past `most`.
  if (held.size() < most) return;
  for (auto it = held.begin(); it != held.end();)
    it = mayGo(it->second) && now - it->second.at >= window ? held.erase(it) : std::next(it);
  if (held.size() < most) return;
  auto oldest = held.end();
  for (auto it = held.begin(); it != held.end(); ++it)
    if (mayGo(it->second) && (oldest == held.end() || it->second.at < oldest->second.at)) oldest = it;
  if (oldest != held.end()) held.erase(oldest);
}

fnd::Value textElems(const std::string& account, const std::string& name, const std::string& level,
                     const std::string& text, bool barrage) {
  // The chat line travels as JSON text inside a text element, with sender and level beside the
  // message. Type 1 marks a barrage, 0 an ordinary line.
  const fnd::Value line = fnd::Value::dictionary({{"Msg", text},
                                                  {"Account", account},
                                                  {"AccountName", name},
                                                  {"AccountImg", ""},
                                                  {"AccountLevel", level},
                                                  {"Type", barrage ? 1 : 0}});
  return fnd::Value::array({fnd::Value::dictionary({{"kind", "text"}, {"text", fnd::json::write(line)}})});
}

// Wakes the chat script whenever the process's clock moves or is replaced (a virtual clock moves
// only when told, so a timed wait alone would never see it). It plans no work of its own that
// run-until-idle or a step-wise advance would wait for: the room talks as an outside server does.
class ClockWake final : public fnd::ClockWaiter {
 public:
  // Registered for exactly the life of the object, so the mutex and condition variable must
  // outlive it.
  ClockWake(std::mutex& mutex, std::condition_variable& wake) : mutex_(mutex), wake_(wake) { fnd::addClockWaiter(this); }
  ~ClockWake() override { fnd::removeClockWaiter(this); }
  ClockWake(const ClockWake&) = delete;
  ClockWake& operator=(const ClockWake&) = delete;
  void clockChanged() override {
    // Taken and let go: the script either has not read the clock yet or already waits.
    { std::lock_guard lock(mutex_); }
    wake_.notify_all();
  }

 private:
  std::mutex& mutex_;
  std::condition_variable& wake_;
};

}  // namespace RoomServer_detail

namespace rsd = RoomServer_detail;

// Joins the messaging service as the member kAccount to hear requests, and sets a screen that
// judges group messages by sender. `accounts` may be null: balances are then 0, and paying and
// buying are refused.
RoomServer::RoomServer(ImService& im, const LiveWorld& world, AccountService* accounts)
    : im_(im), world_(world), accounts_(accounts) {
  im_.attachMember(kAccount, [this](const ImService::Delivered& m) { received(m.type, m.peer, m.sender, m.elems); });
  im_.setGroupScreen([this](const std::string& group, const std::string& sender, const fnd::Value&) {
    return screen(group, sender);
  });
}

RoomServer::~RoomServer() {
  // First the script thread is joined, since it talks through im_ and reads this object; then the
  // screen goes, as it holds `this`.
  stopChatScript();
  im_.setGroupScreen(nullptr);
}

const std::vector<RoomServer::Sender>& RoomServer::scriptedSenders() {
  // Allocated once and never freed, so references and pointers into the list stay good until the
  // process ends. Accounts that begin with '$' are guests, which is why they carry no name or
  // level.
  static const auto* kept = new std::vector<Sender>{{"fan_laowang", "老王看盘", "3"},
                                                    {"$g20417", "", ""},
                                                    {"fan_xiaomei", "小美", "1"},
                                                    {"fan_shortline", "短线客", "0"},
                                                    {"$g38852", "", ""}};
  return *kept;
}

const std::vector<std::string>& RoomServer::scriptedLines() {
  static const auto* kept = new std::vector<std::string>{
      "老师今天怎么看大盘？", "券商板块又动了", "666", "主播讲得清楚", "尾盘会不会跳水？", "学到了，谢谢老师", "半导体还能拿吗"};
  return *kept;
}

ImService::Screened RoomServer::screen(const std::string& group, const std::string& sender) {
  std::lock_guard lock(mutex_);
  // An account that is not muted gets an empty verdict. For a muted one, the verdict carries the
  // code and a callback that tells that sender alone; the callback sends, so it is only built here
  // and not run under the lock.
  if (shutUpLeftLocked(group, sender) == 0) return {};
  return {kCodeMuted, [this, group, sender] { sendMsg(group, kMutedText, sender); }};
}

// Seconds of mute left: 0 for none or one that has run out, -1 for one without end. Part seconds
// round up, so 0.2 s left reads as 1 and a mute still in force is never told as 0. The caller
// holds mutex_.
int64_t RoomServer::shutUpLeftLocked(const std::string& room, const std::string& account) const {
  auto it = mutedUntil_.find({room, account});
  if (it == mutedUntil_.end()) return 0;
  if (it->second < 0) return -1;
  const double left = it->second - rsd::steadyNow();
  return left > 0 ? static_cast<int64_t>(std::ceil(left)) : 0;
}

void RoomServer::setShowLinks(const std::string& room, fnd::Value links) {
  // Anything that is not an array counts as no links, and the push then sets IsShowLinksDelete.
  if (!links.isArray()) links = fnd::Value::array();
  int64_t likes = 0;
  {
    std::lock_guard lock(mutex_);
    showLinks_[room] = links;
    // Copied with the links under one lock, so the push tells the like count that held when they
    // were stored. A room not seen before starts at 0.
    likes = likes_[room];
  }
  push(room, "RoomInfo",
       fnd::Value::dictionary({{"RoomId", room},
                               {"UpNum", likes},
                               {"RoomStatus", "1"},
                               {"MemberNum", static_cast<int64_t>(im_.members(room).size())},
                               {"IsShowLinksDelete", links.count() == 0},
                               {"ShowLinks", links}}));
}

// Stores the count without telling the room; the next RoomInfo push or GetRoomInfo answer carries
// it.
void RoomServer::setLikes(const std::string& room, int64_t likes) {
  std::lock_guard lock(mutex_);
  likes_[room] = likes;
}

int64_t RoomServer::likes(const std::string& room) const {
  std::lock_guard lock(mutex_);
  auto it = likes_.find(room);
  return it == likes_.end() ? 0 : it->second;
}

int64_t RoomServer::upRequests(const std::string& room) const {
  std::lock_guard lock(mutex_);
  auto it = upRequests_.find(room);
  return it == upRequests_.end() ? 0 : it->second;
}

int64_t RoomServer::shutUpLeft(const std::string& room, const std::string& account) const {
  std::lock_guard lock(mutex_);
  return shutUpLeftLocked(room, account);
}

void RoomServer::chat(const std::string& room, const std::string& account, const std::string& name,
                      const std::string& level, const std::string& text, bool barrage) {
  im_.sendAs(account, 2, room, rsd::textElems(account, name, level, text, barrage));
}

void RoomServer::startChatScript(const std::string& room, double linesPerSecond, int barrageEvery) {
  // The old thread has to be joined first: assigning to a std::thread that is still joinable ends
  // the process. So a rate of zero or less simply stops the script.
  stopChatScript();
  if (linesPerSecond <= 0) return;
  {
    std::lock_guard lock(mutex_);
    scriptRoom_ = room;
  }
  {
    std::lock_guard lock(chatMutex_);
    // Cleared before the new thread starts, or the thread would see the flag of the last stop and
    // leave at once.
    chatStopping_ = false;
  }
  // The first line is a gap after now, whenever the thread gets going.
  chatScript_ = std::thread([this, room, gap = 1.0 / linesPerSecond, barrageEvery, last = fnd::Clock::monotonic()]() mutable {
    rsd::ClockWake wake(chatMutex_, chatWake_);  // before the lock: it goes after the lock is let go
    std::unique_lock lock(chatMutex_);
    size_t n = 0;
    while (!chatStopping_) {
      // Fetched anew on each round, because the process's clock may have been replaced during the
      // wait.
      const std::shared_ptr<fnd::Clock> clock = fnd::Clock::current();
      const double now = clock->now();
      if (now < last) last = now;  // a clock put in that reads earlier: the gap counts on it
      if (now < last + gap) {
        const auto due = clock->realInstantOf(last + gap);
        // No real instant is known for the line, so only clockChanged or a stop can end the wait.
        if (due == std::chrono::steady_clock::time_point::max())
          chatWake_.wait(lock);
        else
          chatWake_.wait_until(lock, due);
        continue;
      }
      // One line however far the clock jumped (a test's clock moved by minutes talks no burst).
      last = now;
      const Sender& who = scriptedSenders()[n % scriptedSenders().size()];
      const std::string& text = scriptedLines()[n % scriptedLines().size()];
      // With barrageEvery 3, the lines n = 2, 5, 8 and so on are barrages; zero or less means
      // none.
      const bool barrage = barrageEvery > 0 && (n + 1) % size_t(barrageEvery) == 0;
      ++n;
      // Let go while the line is sent, so that a stop or a clock change need not wait for the
      // messaging service.
      lock.unlock();
      chat(room, who.account, who.name, who.level, text, barrage);
      lock.lock();
    }
  });
}

// May be called when no script runs. The flag is set under chatMutex_, so the thread cannot miss
// it between its check and its wait. As it joins, it must not be called from the script's own
// thread.
void RoomServer::stopChatScript() {
  {
    std::lock_guard lock(chatMutex_);
    chatStopping_ = true;
  }
  chatWake_.notify_all();
  if (chatScript_.joinable()) chatScript_.join();
}

void RoomServer::sendMsg(const std::string& room, const std::string& text, const std::string& onlyTo) {
  // An empty onlyTo is passed on as it is; the mute notice names the muted sender there.
  push(room, "SendMsg", fnd::Value::dictionary({{"MsgType", "2"}, {"Msg", text}}), onlyTo);
}

void RoomServer::publish(const std::string& room, const std::string& content, const std::string& type,
                         int64_t duration, int64_t publishMillis) {
  push(room, "OwnerPublishPush",
       fnd::Value::dictionary({{"PublishContent", content},
                               {"PublishType", type},
                               {"Duration", duration},
                               {"PublishTimeStamp", publishMillis > 0 ? std::to_string(publishMillis) : std::string()}}));
}

// Sets what a new order for the room costs; zero or less makes the room free. Orders already
// written keep the amount they were made with.
void RoomServer::setPrice(const std::string& room, int64_t coins) {
  std::lock_guard lock(mutex_);
  if (coins > 0)
    prices_[room] = coins;
  else
    prices_.erase(room);
}

// An answer set for the empty account holds for everybody in the room who has none of their own,
// as login looks for both. Passing no answer takes the setting away.
void RoomServer::setLoginAnswer(const std::string& room, const std::string& account, std::optional<LoginAnswer> answer) {
  std::lock_guard lock(mutex_);
  if (answer)
    loginAnswers_[{room, account}] = *answer;
  else
    loginAnswers_.erase({room, account});
}

// An Answerer replaces the built-in service of that name; an empty one brings the built-in back.
void RoomServer::setAnswer(const std::string& service, Answerer answerer) {
  std::lock_guard lock(mutex_);
  if (answerer)
    answerers_[service] = std::move(answerer);
  else
    answerers_.erase(service);
}

bool RoomServer::admitted(const std::string& room, const std::string& account) const {
  std::lock_guard lock(mutex_);
  // A room without a price admits everybody. Login answers and statuses are not looked at here, so
  // a forbidden account can still count as admitted.
  return !prices_.count(room) || admitted_.count({room, account});
}

void RoomServer::setOnAdmitted(std::function<void(const std::string& room, const std::string& account)> hook) {
  std::lock_guard lock(mutex_);
  onAdmitted_ = std::move(hook);
}

double RoomServer::balance(const std::string& account) const {
  // Guests, the empty account and a server without a ledger all have 0.
  return accounts_ && !account.empty() && account[0] != '$' ? accounts_->coins(account) : 0.0;
}

void RoomServer::received(int type, const std::string& group, const std::string& sender, const fnd::Value& elems) {
  if (type != 2) return;  // requests come in the rooms' groups
  for (const fnd::Value& e : elems.items()) {
    if (e.stringFor("kind") != "custom") continue;
    // Elements that are not base64, not JSON requests or have no Frame are passed over, so other
    // custom messages in the group do no harm.
    const auto bytes = accountcrypto::fromBase64(e.stringFor("data"));
    if (!bytes) continue;
    const fnd::Value envelope = fnd::json::parse(*bytes);
    if (envelope.stringFor("FrameType") != "req" || !envelope["Frame"].isDictionary()) continue;
    const fnd::Value frame = envelope["Frame"];
    Request request{group, sender, frame.stringFor("Service"), frame.stringFor("Qid"),
                    frame["Params"].isDictionary() ? frame["Params"] : fnd::Value::dictionary()};
    {
      std::lock_guard lock(mutex_);
      // Recorded before it is answered, so requests() also shows those that are refused or get no
      // reply. The second argument is the estimated size of the record, with its texts and
      // parameters.
      requests_.push(request, sizeof request + request.room.size() + request.account.size() + request.service.size() +
                                  request.qid.size() + keptBytes(request.params));
    }
    if (auto a = answer(request)) reply(request, *a);
    // The first well-formed request ends the loop: a message is answered for one request at most.
    return;
  }
}

// The room services, by name: each answers with the server's lock held (which it may let go of
// before it pushes to the room); those marked need a room of the world, and a request for any
// other service of a room that is none is refused too.
const std::map<std::string, RoomServer::Service>& RoomServer::services() {
  // The flag is what guards c.room: buyGift, roomInfo and ownerInfo read it without a check, so
  // theirs must stay true. Follow is marked false because it checks for the room itself.
  static const std::map<std::string, Service> services = {
      {"Login", {&RoomServer::login, false}},
      {"Pay", {&RoomServer::pay, false}},
      {"QueryAccount", {&RoomServer::queryAccount, false}},
      {"Follow", {&RoomServer::follow, false}},
      {"Ping", {&RoomServer::pingOrUp, false}},
      {"Up", {&RoomServer::pingOrUp, false}},
      {"MoneyEvent", {&RoomServer::moneyEventCall, true}},
      {"Buy", {&RoomServer::buyGift, true}},
      {"GetRoomInfo", {&RoomServer::roomInfo, true}},
      {"GetOwnerInfo", {&RoomServer::ownerInfo, true}},
      {"GetRoomMember", {&RoomServer::roomMembers, true}},
  };
  return services;
}

std::optional<RoomServer::Answer> RoomServer::answer(const Request& r) {
  Answerer scripted;
  {
    // The Answerer is copied out and called with no lock held, so it may use the server's own
    // methods. It comes before the room check and so also answers for groups that are no room.
    std::lock_guard lock(mutex_);
    if (auto it = answerers_.find(r.service); it != answerers_.end()) scripted = it->second;
  }
  if (scripted) return scripted(r);

  std::optional<LiveRoom> room;
  for (const LiveRoom& candidate : world_.rooms())
    if (candidate.roomId == r.room) room = candidate;
  // Read before the lock is taken, so Login and QueryAccount tell the balance of this moment; a
  // charge running alongside may already have changed it.
  const double coins = balance(r.account);
  std::unique_lock lock(mutex_);
  const auto it = services().find(r.service);
  // In a group that is no room, an unknown service gets Err 1; in a real room it falls through to
  // the next check and gets no reply at all.
  if (!room && (it == services().end() || it->second.needsRoom)) {
    Answer refused;
    refused.err = 1;
    return refused;
  }
  if (it == services().end()) return std::nullopt;
  // The lock is handed over by reference, so a handler can let it go early; otherwise it is freed
  // when this method returns.
  RoomCall call{r, room, coins, lock};
  return (this->*(it->second.handler))(call);
}

// Decides in a fixed order: a scripted answer, then the forbidden status "3", then a price not yet
// paid, then plain entry. A status "2" or "1" does not keep anybody out. Each Login to a priced
// room by somebody not admitted writes a new order.
std::optional<RoomServer::Answer> RoomServer::login(RoomCall& c) {
  Answer a;
  std::optional<LoginAnswer> scriptedLogin;
  // The account's own answer is tried before the room-wide one under the empty name, and the first
  // found wins.
  for (const std::string& who : {c.r.account, std::string()})
    if (auto it = loginAnswers_.find({c.r.room, who}); it != loginAnswers_.end() && !scriptedLogin) scriptedLogin = it->second;
  const std::string status = statuses_.count({c.r.room, c.r.account}) ? statuses_[{c.r.room, c.r.account}] : "";
  auto price = prices_.find(c.r.room);
  if (scriptedLogin) {
    a.data = fnd::Value::dictionary({{"Result", scriptedLogin->result},
                                     {"RejectReason", scriptedLogin->rejectReason},
                                     {"RejectUrl", scriptedLogin->rejectUrl}});
  } else if (status == "3") {
    a.data = fnd::Value::dictionary({{"Result", "2"}});
  } else if (price != prices_.end() && !admitted_.count({c.r.room, c.r.account})) {
    const std::string orderNo = "ord-" + c.r.room + "-" + std::to_string(nextOrder_++);
    const double now = rsd::steadyNow();
    // Paid orders may not be dropped: pay finds them here when the client sends Pay again and then
    // does not charge. Unpaid ones make room for the new order.
    rsd::makeRoom(orders_, kHeldOrders, now, double(kOrderExpire), [](const Order& o) { return !o.paid; });
    // The price is copied into the order, so a later setPrice does not change what the client was
    // shown.
    orders_[orderNo] = Order{c.r.room, c.r.account, price->second, false, now};
    a.data = fnd::Value::dictionary(
        {{"Result", "1"},
         {"Diamond", static_cast<int64_t>(c.coins)},
         {"Order", fnd::Value::dictionary(
                       {{"BillAmount", price->second}, {"OrderNo", orderNo}, {"OrderExpire", kOrderExpire}})}});
  } else {
    a.data = fnd::Value::dictionary({{"Result", "0"}, {"Diamond", static_cast<int64_t>(c.coins)}});
  }
  return a;
}

std::optional<RoomServer::Answer> RoomServer::pay(RoomCall& c) {
  Answer a;
  auto it = orders_.find(c.r.params.stringFor("OrderNo"));
  // The order must belong to this very account and room; another's order number is refused like an
  // unknown one.
  if (it == orders_.end() || it->second.account != c.r.account || it->second.room != c.r.room) {
    a.err = 1;
  } else if (!it->second.paid) {
    // Paid yet?, the charge and the record are one step under the server's lock, so a Pay
    // delivered twice at once (a client sending again from a new session) charges once. The
    // ledger's lock is only ever taken inside the server's, never the other way round.
    if (accounts_ && accounts_->spendCoins(c.r.account, static_cast<double>(it->second.amount))) {
      it->second.paid = true;
      admitted_.insert({c.r.room, c.r.account});
      // Runs with the server's lock still held, after the admission is recorded.
      if (onAdmitted_) onAdmitted_(c.r.room, c.r.account);
    } else {
      a.err = kCodeTooFewCoins;
    }
  }
  return a;
}

std::optional<RoomServer::Answer> RoomServer::queryAccount(RoomCall& c) {
  Answer a;
  a.data = fnd::Value::dictionary({{"Balance", static_cast<int64_t>(c.coins)}});
  return a;
}

std::optional<RoomServer::Answer> RoomServer::follow(RoomCall& c) {
  Answer a;
  const std::string type = c.r.params.stringFor("FollowType");
  // Guests cannot follow, and a FollowType other than "1" or "0" is refused before anything is
  // changed.
  if (!c.room || c.r.account.empty() || c.r.account[0] == '$' || (type != "1" && type != "0")) {
    a.err = 1;
    return a;
  }
  if (type == "1") follows_.insert({c.r.room, c.r.account});
  else follows_.erase({c.r.room, c.r.account});
  const std::string owner = c.room->ownerAccount;
  // The following is recorded by now; the message to the owner goes out without the lock.
  c.lock.unlock();
  const fnd::Value frame = fnd::Value::dictionary(
      {{"Type", "FollowPush"},
       {"Data", fnd::Value::dictionary({{"Account", c.r.account}, {"FollowType", type}, {"RoomId", c.r.room}})}});
  im_.sendAs(kAccount, 1, owner, rsd::customElems(fnd::Value::dictionary({{"FrameType", "sys"}, {"Frame", frame}})));
  return a;
}

std::optional<RoomServer::Answer> RoomServer::pingOrUp(RoomCall& c) {
  if (c.r.service == "Up") {
    // A negative UpNum counts as 0, so likes never go down here: with 5 likes, UpNum 3 gives 8 and
    // UpNum -3 leaves 5. The request is counted in either case.
    const int64_t likes = likes_[c.r.room] += std::max<int64_t>(0, c.r.params.intFor("UpNum"));
    ++upRequests_[c.r.room];
    c.lock.unlock();
    push(c.r.room, "RoomInfo",
         fnd::Value::dictionary({{"RoomId", c.r.room},
                                 {"UpNum", likes},
                                 {"RoomStatus", "1"},
                                 {"OwnerDiamond", ownerCoins(c.r.room)},
                                 {"MemberNum", static_cast<int64_t>(im_.members(c.r.room).size())}}));
  }
  // Neither Ping nor Up gets a reply; an Up shows itself through the RoomInfo push.
  return std::nullopt;
}

std::optional<RoomServer::Answer> RoomServer::moneyEventCall(RoomCall& c) {
  c.lock.unlock();
  return moneyEvent(c.r);
}

std::optional<RoomServer::Answer> RoomServer::buyGift(RoomCall& c) {
  // A request sent again (the same account, "Qid" and order within kBuyRepeatWindow) gets the
  // first answer and is not charged again; the client draws its Qids at random, so a Qid met
  // again later, or with another order, is a new purchase.
  const std::pair<std::string, std::string> key{c.r.account, c.r.qid};
  // The parameters are compared as one JSON text, so the same Qid with another Count is a new
  // purchase.
  const std::string order = fnd::json::write(c.r.params);
  const double now = rsd::steadyNow();
  if (auto it = buys_.find(key); !c.r.qid.empty() && it != buys_.end() && it->second.order == order &&
                                 now - it->second.at < kBuyRepeatWindow)
    return it->second.answer;
  // The check above, the charge and the record below stay under the lock: the same Buy
  // delivered twice at once is charged once. The room hears of the gift after.
  fnd::Value present;
  Answer bought = buy(c.r, *c.room, present);
  // A refusal is kept like a purchase, so a repeat within the window gets the same refusal. A
  // request without a Qid cannot be told from a repeat and is not kept.
  if (!c.r.qid.empty()) {
    // Writing over a key already held does not make the map grow, so nothing is thrown out then.
    if (!buys_.count(key)) rsd::makeRoom(buys_, kHeldBuys, now, kBuyRepeatWindow, [](const Bought&) { return true; });
    buys_[key] = Bought{bought, order, now};
  }
  c.lock.unlock();
  // Still null when buy refused, so the room hears only of gifts that were paid for.
  if (present) push(c.r.room, "SendPresent", present);
  return bought;
}

// Copies all it needs under the lock and builds the answer after letting it go. That order is
// needed: topList takes the same lock itself.
std::optional<RoomServer::Answer> RoomServer::roomInfo(RoomCall& c) {
  Answer a;
  std::string status = statuses_.count({c.r.room, c.r.account}) ? statuses_[{c.r.room, c.r.account}] : "";
  const int64_t shutUp = shutUpLeftLocked(c.r.room, c.r.account);
  if (status == "1" && shutUp == 0) status.clear();  // the mute is over
  const int64_t likes = likes_[c.r.room];
  const bool following = follows_.count({c.r.room, c.r.account}) > 0;
  const int64_t rank = ranks_.count(c.r.room) ? ranks_[c.r.room] : 1;
  const std::string contribution = contributionBase_.empty() ? std::string() : contributionBase_ + "?room=" + c.r.room;
  const fnd::Value links = showLinks_.count(c.r.room) ? showLinks_[c.r.room] : fnd::Value::array();
  const std::string ownerIndex = ownerIndexBase_.empty() ? std::string() : ownerIndexBase_ + "?uname=" + c.room->ownerAccount;
  c.lock.unlock();
  fnd::Value ownerTags = fnd::Value::array();
  static const char* const kTagColors[] = {"f36675", "ac91f0"};
  // Shows two tags at most, as there are two colours.
  for (size_t i = 0; i < c.room->tags.size() && i < 2; ++i)
    ownerTags.append(fnd::Value::dictionary({{"Tag", c.room->tags[i]}, {"Color", kTagColors[i]}}));
  a.data = fnd::Value::dictionary({{"RoomId", c.room->roomId},
                                   {"ShowLinks", links},
                                   {"RoomName", c.room->topic},
                                   {"RoomTopic", c.room->topic},
                                   {"RoomStatus", "1"},
                                   {"OwnerAccount", c.room->ownerAccount},
                                   {"OwnerName", c.room->ownerName},
                                   {"MemberNum", static_cast<int64_t>(im_.members(c.r.room).size())},
                                   {"PV", c.room->pv},
                                   {"UpNum", likes},
                                   {"IsFollow", following ? "1" : "0"},
                                   {"TopList", topList(c.r.room)},
                                   {"OwnerTags", ownerTags},
                                   {"OwnerDiamond", ownerCoins(c.r.room)},
                                   {"OwnerDiamondContributeUrl", contribution},
                                   {"AccountTags", fnd::Value::array()},
                                   {"AccountLevel", c.r.account.empty() || c.r.account[0] == '$' ? "0" : "1"},
                                   {"AccountStatus", status},
                                   {"ShutUpLeftTime", shutUp},
                                   {"OwnerRank", std::to_string(rank)},
                                   {"OwnerIndexUrl", ownerIndex},
                                   {"RoomShareUrl", ownerIndex.empty() ? ownerIndex : ownerIndex + "&room=" + c.r.room}});
  return a;
}

std::optional<RoomServer::Answer> RoomServer::ownerInfo(RoomCall& c) {
  Answer a;
  a.data = fnd::Value::dictionary({{"OwnerAccount", c.room->ownerAccount},
                                   {"OwnerName", c.room->ownerName},
                                   {"FollowNum", c.room->pv / 10},
                                   {"OwnerType", c.room->ownerTypeName},
                                   {"YtaiId", c.room->ytaiId},
                                   {"Indentity", c.room->identity},
                                   {"Introduce", c.room->introduce}});
  return a;
}

std::optional<RoomServer::Answer> RoomServer::roomMembers(RoomCall& c) {
  Answer a;
  c.lock.unlock();
  // The member list is the anchor's: anyone else asking gets Err 1 and no list.
  if (!c.room || c.room->ownerAccount != c.r.account) {
    a.err = 1;
    return a;
  }
  // The list is written as JSON, gzipped and then put in base64, so a client has to undo the steps
  // in the reverse order.
  fnd::Value list = fnd::Value::array();
  for (const std::string& member : im_.members(c.r.room))
    list.append(fnd::Value::dictionary({{"Account", member}, {"AccountName", member[0] == '$' ? "游客" : member}}));
  a.data = fnd::Value::dictionary(
      {{"MemberList", crypto::base64(crypto::bytesOf(rsd::gzip(fnd::json::write(list))))}});
  return a;
}

// Charges for a gift and fills `present` for the room's push; on a refusal `present` is left
// alone. Called with the server's lock held, which keeps the charge and buyGift's record one step.
RoomServer::Answer RoomServer::buy(const Request& r, const LiveRoom& room, fnd::Value& present) {
  Answer a;
  // Changes `a` in place and returns a copy, so a caller can also use it to fill `a` and then add
  // to it, as the branch for too few coins does.
  auto refuse = [&a](int64_t code) {
    a.err = code;
    a.data = fnd::Value::dictionary({{"Code", code}});
    return a;
  };
  const std::string presentId = r.params.stringFor("PresentId");
  char* end = nullptr;
  const long long id = std::strtoll(presentId.c_str(), &end, 10);
  // The whole text must be a number: "12" passes, while "12x" stops at the x and "" is caught on
  // its own.
  const std::optional<LiveGift> gift = end && *end == '\0' && !presentId.empty() ? LiveWorld::gift(id) : std::nullopt;
  if (r.account.empty() || r.account[0] == '$' || !accounts_ || !gift || gift->type == 6) return refuse(1);
  // A missing, zero or negative Count buys one. The upper limit is checked before the price is
  // multiplied: a price of 10 with Count 3 costs 30.
  const int64_t count = std::max<int64_t>(1, r.params.intFor("Count"));
  if (count > kMaxBuyCount) return refuse(1);
  const int64_t cost = gift->price * count;
  const bool spent = accounts_->spendCoins(r.account, static_cast<double>(cost));
  // Read after the charge, so it is the new balance on success and the unchanged one on a refusal.
  const int64_t left = static_cast<int64_t>(balance(r.account));
  if (!spent) {
    refuse(kCodeTooFewCoins);
    a.data.set("Balance", left);
    return a;
  }
  // Who gave the gift is told from the server's own records: the account's nickname (else its
  // name) and, of the picture address the client sent, only one of the account's own avatar.
  const std::optional<AccountRecord> buyer = accounts_->account(r.account);
  const std::string buyerName = buyer && !buyer->nickname.empty() ? buyer->nickname : r.account;
  const std::string image = r.params.stringFor("AccountImg");
  const std::string ownAvatar = "/image/" + AccountService::avatarHash(r.account) + "/100";
  // The address must end in "/image/<hash>/100" with the buyer's own hash and have something in
  // front of it; any other is replaced by an empty text.
  const bool imageIsOwn = image.size() > ownAvatar.size() && image.compare(image.size() - ownAvatar.size(),
                                                                         ownAvatar.size(), ownAvatar) == 0;
  present = fnd::Value::dictionary({{"Account", r.account},
                                    {"AccountName", buyerName},
                                    {"AccountImg", imageIsOwn ? image : std::string()},
                                    {"AccountLevel", "1"},
                                    {"OwnerAccount", room.ownerAccount},
                                    {"PresentId", presentId},
                                    {"Count", count},
                                    {"isLink", gift->combo && r.params.stringFor("IsLink") == "1" ? "1" : "0"},
                                    {"LinkCount", std::max<int64_t>(0, r.params.intFor("LinkCount"))}});
  a.data = fnd::Value::dictionary({{"Cost", cost}, {"Balance", left}});
  return a;
}

void RoomServer::reply(const Request& request, const Answer& a) {
  const fnd::Value frame = fnd::Value::dictionary(
      {{"Service", request.service}, {"Qid", request.qid}, {"Err", a.err}, {"Data", a.data}});
  // Goes to the asker alone, as type 1. The Service and Qid are given back so that the client can
  // match the reply to its request.
  im_.sendAs(kAccount, 1, request.account,
             rsd::customElems(fnd::Value::dictionary({{"FrameType", "rsp"}, {"Frame", frame}})));
}

void RoomServer::push(const std::string& room, const std::string& type, const fnd::Value& data,
                      const std::string& onlyTo) {
  const fnd::Value frame = fnd::Value::dictionary({{"Type", type}, {"Data", data}});
  // Goes to the room's group as type 2, narrowed to one member when onlyTo names one. The "sys"
  // frame type sets it apart from the "rsp" of a reply.
  im_.sendAs(kAccount, 2, room, rsd::customElems(fnd::Value::dictionary({{"FrameType", "sys"}, {"Frame", frame}})),
             onlyTo);
}

void RoomServer::kick(const std::string& room, const std::string& account, const std::string& reason) {
  {
    std::lock_guard lock(mutex_);
    // Stored before the push, so a client that asks for GetRoomInfo on hearing it reads the new
    // status. An account has one status per room: a later kick, forbid or silence replaces it.
    statuses_[{room, account}] = "2";
  }
  push(room, "AccountStatus", fnd::Value::dictionary({{"AccountStatus", "2"}, {"KickTips", reason}}), account);
}

void RoomServer::forbid(const std::string& room, const std::string& account) {
  {
    std::lock_guard lock(mutex_);
    // This status also makes every later Login fail with Result "2", unless a scripted answer is
    // set.
    statuses_[{room, account}] = "3";
  }
  push(room, "AccountStatus", fnd::Value::dictionary({{"AccountStatus", "3"}}), account);
}

void RoomServer::silence(const std::string& room, const std::string& account, int64_t seconds) {
  {
    std::lock_guard lock(mutex_);
    statuses_[{room, account}] = "1";
    // A negative time means no end and is stored as -1. Zero gives a mute that is over at once,
    // and 60 one that ends 60 s from now on the steady clock, which a virtual clock does not move.
    mutedUntil_[{room, account}] = seconds < 0 ? -1.0 : rsd::steadyNow() + double(seconds);
  }
  push(room, "AccountStatus", fnd::Value::dictionary({{"AccountStatus", "1"}, {"ShutUpLeftTime", seconds}}), account);
}

void RoomServer::endLive(const std::string& room) { im_.dismissGroup(room); }

bool RoomServer::follows(const std::string& room, const std::string& account) const {
  std::lock_guard lock(mutex_);
  return follows_.count({room, account}) > 0;
}

void RoomServer::setContributionBase(std::string address) {
  std::lock_guard lock(mutex_);
  contributionBase_ = std::move(address);
}

void RoomServer::setMemberHomeBase(std::string address) {
  std::lock_guard lock(mutex_);
  memberHomeBase_ = std::move(address);
}

void RoomServer::setOwnerIndexBase(std::string address) {
  std::lock_guard lock(mutex_);
  ownerIndexBase_ = std::move(address);
}

void RoomServer::rank(const std::string& room, int64_t rank) {
  {
    std::lock_guard lock(mutex_);
    ranks_[room] = rank;
  }
  push(room, "OwnerRankPush", fnd::Value::dictionary({{"NewRank", rank}}));
}

int64_t RoomServer::ownerCoins(const std::string& room) const {
  // A steady total per room, so that every answer and push tells the same.
  int64_t seed = 0;
  // For room "20" the seed is 2 * 31 + 0 = 62, which gives 1000 + 62 * 130 = 9060.
  for (char c : room) seed = seed * 31 + (c - '0');
  return 1000 + (seed % 97) * 130;
}

// Lists the group's members without the server itself, with names and levels for the scripted
// senders. It takes mutex_, so it must be called without it.
fnd::Value RoomServer::topList(const std::string& room) const {
  std::map<std::string, const Sender*> known;
  // The pointers stay good because the list of scripted senders is never freed.
  for (const Sender& s : scriptedSenders()) known[s.account] = &s;
  std::vector<std::string> members = im_.members(room);
  std::string home;
  {
    std::lock_guard lock(mutex_);
    home = memberHomeBase_;
    if (room == scriptRoom_)  // the scripted senders count as present where they talk
      for (const Sender& s : scriptedSenders()) members.push_back(s.account);
  }
  fnd::Value list = fnd::Value::array();
  for (const std::string& member : members) {
    if (member == kAccount) continue;
    auto it = known.find(member);
    const bool guest = !member.empty() && member[0] == '$';
    list.append(fnd::Value::dictionary({{"Account", member},
                                        {"AccountName", guest ? "游客" : it != known.end() ? it->second->name : ""},
                                        {"AccountLevel", it != known.end() ? it->second->level : guest ? "" : "1"},
                                        {"AccountHomeUrl", guest || home.empty() ? std::string() : home + "?account=" + member}}));
  }
  return list;
}

RoomServer::Held RoomServer::held() const {
  // Both sizes are read under one lock, so they belong to the same moment.
  std::lock_guard lock(mutex_);
  return {orders_.size(), buys_.size()};
}

std::vector<RoomServer::Request> RoomServer::requests() const {
  std::lock_guard lock(mutex_);
  return requests_.all();
}

std::vector<RoomServer::Request> RoomServer::requests(const std::string& service) const {
  std::vector<Request> out;
  // Works on the copy that requests() returns, so the lock is not held while filtering.
  for (const Request& r : requests())
    if (r.service == service) out.push_back(r);
  return out;
}

}  // namespace quillon::peers
