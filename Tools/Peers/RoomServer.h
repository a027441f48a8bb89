#pragma once
// RoomServer: the live rooms' server, a member of every room's group on the `im` service
// (ImService), under the identifier kAccount.
//
// It reads the requests the room members put into their room's group (custom elements
// {"FrameType": "req", "Frame": {"Service", "Qid", "Params"}}; the account is the IM sender the
// service stamped, never the "Account" written in the frame) and answers each with a one-to-one
// message {"FrameType": "rsp", "Frame": {"Service", "Qid" (echoed), "Err", "Data"}}:
//   Login         "Result" "0" free; "1" a paid room not yet paid for: an order {"BillAmount",
//                 "OrderNo", "OrderExpire"} and "Diamond" the balance; "2" a forbidden account;
//                 "3" sent elsewhere ("RejectReason", "RejectUrl"); or what setLoginAnswer says
//   Pay           the order's coins taken from the ledger and the account admitted: Err 0; an
//                 order paid before: Err 0 again, nothing taken twice; too few coins: Err 1006;
//                 an unknown order or another account's: Err 1
//   GetRoomInfo   the room of the LiveWorld, its member count and likes, the account's status
//                 ("1" silenced, "2" kicked, "3" forbidden) and level
//   GetOwnerInfo  the room's anchor
//   GetRoomMember the members as Base64 of a gzip stream of a JSON array; only the room's anchor
//                 may ask (anyone else: Err 1)
//   QueryAccount  {"Balance"}
//   Buy           a gift of the LiveWorld catalogue ("PresentId") for the room's anchor: its price
//                 times "Count" (at least 1, at most kMaxBuyCount) taken from the ledger, answered
//                 {"Cost", "Balance"}, and the push "SendPresent" {"Account", "AccountName",
//                 "AccountImg", "AccountLevel", "OwnerAccount", "PresentId", "Count", "isLink",
//                 "LinkCount"} to the room's group; too few coins: Err 1006 ({"Code": 1006,
//                 "Balance"}); a guest, an unknown gift or the red envelope: Err 1 ({"Code": 1}).
//                 The same Buy again (account, "Qid" and parameters, within kBuyRepeatWindow
//                 seconds) gets the first answer again and is not charged again.
//   Follow        "FollowType" "1" follows the room's anchor, "0" no longer (a guest's or another
//                 type: Err 1); the anchor gets the one-to-one push "FollowPush" {"Account",
//                 "FollowType", "RoomId"}; GetRoomInfo's "IsFollow" tells it
// GetRoomInfo's "TopList" is the group's members and, in the room of the chat script, its
// senders (with their names and levels; other accounts level "1", guests "游客" and no level;
// home pages under
// setMemberHomeBase(), none for guests), "OwnerTags" the room's first two tags,
// "OwnerDiamond" a steady total per room (also in every "RoomInfo" push), with the contribution
// page under setContributionBase(), "OwnerRank" the last rank() pushed (1 at first), and under
// setOwnerIndexBase() the anchor's index page "OwnerIndexUrl" ("<base>?uname=<anchor>", what the
// room is shared as) and "RoomShareUrl" (the same with "&room=<id>", the anchor's home page).
//   Up            no answer; a "RoomInfo" push of the new like count to the group
//   Ping          no answer; recorded
//   MoneyEvent    a red envelope of "Diamond" coins in "Numbers" envelopes (1 to 100 envelopes,
//                 at least 100 coins, 1 to 2000 coins each), taken from the ledger once: the answer
//                 {"EventId", "HotUrl"} (the envelope's page, "<envelope base>?id=<EventId>") and
//                 the group push "MoneyEventInfo" {"Account", "AccountName", "AccountLevel",
//                 "EventId", "HotUrl"}; too few coins Err 1006; a guest or an envelope outside
//                 the limits Err 1. The same (account, "Qid") again gets the first answer and
//                 is neither charged nor pushed again.
// Coins are the user service's ledger (AccountService): a guest has none.
//
// Pushes ({"FrameType": "sys", "Frame": {"Type", "Data"}}) to the group or to one member of it:
// push(); kick(), forbid() and silence() push "AccountStatus" to the member and remember the
// status for its next "GetRoomInfo"; endLive() dismisses the group (the service's notice).
//
// Chat: a muted member's group lines are refused by the `im` service (kCodeMuted) and the member
// gets the push "SendMsg" {"MsgType": "2", "Msg": kMutedText}; the mute lasts the seconds given
// to silence() (-1: for good) and GetRoomInfo reports what is left ("ShutUpLeftTime"). chat()
// puts one line of a member or a guest into a room's group as that sender; startChatScript()
// has scripted members and guests (kScriptedSenders) talk in a room at a set rate, every
// `barrageEvery`-th line a barrage text, until stopChatScript() or the server goes. The rate is
// on the process's clock (fnd::Clock): real time in the peers' own program, a test's virtual
// clock in process, so a test that runs its clock ahead of real time hears the room as fast
// (a line a gap after the last, at most one each time the clock moves);
// sendMsg() pushes a system line; publish() the anchor's notice ("OwnerPublishPush").
//
// Scripting (tests): setAnswer(service, fn) answers a service otherwise (or not at all);
// requests() lists what arrived (the newest: KeptRecords' bounds). Thread-safe.

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "Foundation/Value.h"
#include "ImService.h"
#include "KeptRecords.h"
#include "LiveWorld.h"

namespace quillon::peers {

class AccountService;

class RoomServer {
 public:
  static constexpr char kAccount[] = "@roomserver";
  static constexpr int64_t kOrderExpire = 600;
  static constexpr int64_t kCodeTooFewCoins = 1006;
  static constexpr int64_t kMaxBuyCount = 10000;
  static constexpr double kBuyRepeatWindow = 120;
  // The most unpaid orders and answered Buys the server holds: past that, those past their time
  // (kOrderExpire, kBuyRepeatWindow) go first, else the oldest.
  static constexpr size_t kHeldOrders = 4096;
  static constexpr size_t kHeldBuys = 4096;
  static constexpr int kCodeMuted = 10017;
  static constexpr char kMutedText[] = "您已被禁言，发言未送出";
  struct Sender {
    const char* account;
    const char* name;  // empty for a guest
    const char* level;
  };
  static const std::vector<Sender>& scriptedSenders();
  static const std::vector<std::string>& scriptedLines();

  struct Request {
    std::string room;
    std::string account;  // the IM sender
    std::string service;
    std::string qid;
    fnd::Value params;
  };
  struct Answer {
    int64_t err = 0;
    fnd::Value data = fnd::Value::dictionary();
  };
  // nullopt: no answer at all.
  using Answerer = std::function<std::optional<Answer>(const Request& request)>;
  struct LoginAnswer {
    std::string result;
    std::string rejectReason;
    std::string rejectUrl;
  };

  RoomServer(ImService& im, const LiveWorld& world, AccountService* accounts);
  ~RoomServer();
  RoomServer(const RoomServer&) = delete;
  RoomServer& operator=(const RoomServer&) = delete;

  // A paid room: `coins` to watch (0: free again).
  void setPrice(const std::string& room, int64_t coins);
  // The Login answer for an account of a room ("" for every account of it); nullopt: as usual.
  void setLoginAnswer(const std::string& room, const std::string& account, std::optional<LoginAnswer> answer);
  void setAnswer(const std::string& service, Answerer answerer);
  bool admitted(const std::string& room, const std::string& account) const;
  // Told of every account a Pay admits to its room (the audio/video service lets it see and hear).
  void setOnAdmitted(std::function<void(const std::string& room, const std::string& account)> hook);

  void push(const std::string& room, const std::string& type, const fnd::Value& data, const std::string& onlyTo = "");
  void kick(const std::string& room, const std::string& account, const std::string& reason);
  void forbid(const std::string& room, const std::string& account);
  void silence(const std::string& room, const std::string& account, int64_t seconds);
  void endLive(const std::string& room);
  void chat(const std::string& room, const std::string& account, const std::string& name, const std::string& level,
            const std::string& text, bool barrage = false);
  void startChatScript(const std::string& room, double linesPerSecond, int barrageEvery = 0);
  void stopChatScript();
  void sendMsg(const std::string& room, const std::string& text, const std::string& onlyTo = "");
  void publish(const std::string& room, const std::string& content, const std::string& type, int64_t duration,
               int64_t publishMillis = 0);
  bool follows(const std::string& room, const std::string& account) const;
  // The address the rooms' contribution pages hang on ("<base>?room=<id>"; empty: none).
  void setContributionBase(std::string address);
  // The address members' home pages hang on ("<base>?account=<id>"; empty: none).
  void setMemberHomeBase(std::string address);
  // The address the anchors' index pages hang on (empty: none, the rooms offer no share).
  void setOwnerIndexBase(std::string address);
  // The address the red envelopes' pages hang on ("<base>?id=<EventId>").
  void setEnvelopeBase(std::string address);
  // Pushes the anchor's new rank ("OwnerRankPush") to the room's group.
  void rank(const std::string& room, int64_t rank);
  // The anchor's show links of a room, in its room information ({"ShowImageUrl", "ImageClickUrl",
  // "ShowType", "Duration"} each); pushed to the room as new room information, an empty list as
  // "IsShowLinksDelete".
  void setShowLinks(const std::string& room, fnd::Value links);
  // The likes a room has before any Up of a test.
  void setLikes(const std::string& room, int64_t likes);
  // The likes a room's Up requests brought, and how many Up requests came.
  int64_t likes(const std::string& room) const;
  int64_t upRequests(const std::string& room) const;
  // The seconds of mute left for a member (0: none, -1: for good).
  int64_t shutUpLeft(const std::string& room, const std::string& account) const;
  // The orders and the answered Buys the server holds now.
  struct Held {
    size_t orders = 0, buys = 0;
  };
  Held held() const;

  std::vector<Request> requests() const;
  std::vector<Request> requests(const std::string& service) const;

 private:
  struct Order {
    std::string room;
    std::string account;
    int64_t amount = 0;
    bool paid = false;
    double at = 0;  // steady seconds
  };
  void received(int type, const std::string& group, const std::string& sender, const fnd::Value& elems);
  std::optional<Answer> answer(const Request& request);
  // One request as its service's handler reads it, with the server's lock held (a handler may
  // let it go before it pushes to the room): the room it names, when the world has it, and the
  // sender's coins, read before the lock.
  struct RoomCall {
    const Request& r;
    const std::optional<LiveRoom>& room;
    double coins;
    std::unique_lock<std::mutex>& lock;
  };
  struct Service {
    std::optional<Answer> (RoomServer::*handler)(RoomCall& call);
    bool needsRoom;
  };
  static const std::map<std::string, Service>& services();
  std::optional<Answer> login(RoomCall& c);
  std::optional<Answer> pay(RoomCall& c);
  std::optional<Answer> queryAccount(RoomCall& c);
  std::optional<Answer> follow(RoomCall& c);
  std::optional<Answer> pingOrUp(RoomCall& c);
  std::optional<Answer> moneyEventCall(RoomCall& c);
  std::optional<Answer> buyGift(RoomCall& c);
  std::optional<Answer> roomInfo(RoomCall& c);
  std::optional<Answer> ownerInfo(RoomCall& c);
  std::optional<Answer> roomMembers(RoomCall& c);
  Answer moneyEvent(const Request& request);
  void reply(const Request& request, const Answer& answer);
  double balance(const std::string& account) const;
  // Buy of a known room, called with the server's lock held throughout (the ledger's lock is
  // taken inside it); a charged gift's push to the room goes into `present`.
  Answer buy(const Request& request, const LiveRoom& room, fnd::Value& present);
  int64_t shutUpLeftLocked(const std::string& room, const std::string& account) const;
  ImService::Screened screen(const std::string& group, const std::string& sender);
  int64_t ownerCoins(const std::string& room) const;
  fnd::Value topList(const std::string& room) const;

  ImService& im_;
  const LiveWorld& world_;
  AccountService* accounts_;
  mutable std::mutex mutex_;
  std::map<std::string, int64_t> prices_;
  std::map<std::pair<std::string, std::string>, LoginAnswer> loginAnswers_;
  std::map<std::string, Answerer> answerers_;
  std::map<std::string, Order> orders_;
  struct Bought {
    Answer answer;
    std::string order;  // the request's parameters
    double at = 0;      // steady seconds
  };
  std::map<std::pair<std::string, std::string>, Bought> buys_;  // by (account, "Qid")
  std::set<std::pair<std::string, std::string>> admitted_;
  std::function<void(const std::string& room, const std::string& account)> onAdmitted_;
  std::map<std::pair<std::string, std::string>, std::string> statuses_;
  std::map<std::string, int64_t> likes_;
  std::set<std::pair<std::string, std::string>> follows_;
  std::map<std::string, int64_t> ranks_;
  std::string contributionBase_, memberHomeBase_, ownerIndexBase_;
  std::string scriptRoom_;  // the room of the chat script
  std::map<std::string, int64_t> upRequests_;
  std::map<std::string, fnd::Value> showLinks_;
  KeptRecords<Request> requests_;
  std::map<std::pair<std::string, std::string>, Answer> envelopes_;  // by (account, Qid)
  std::string envelopeBase_;
  uint64_t nextEnvelope_ = 1;
  uint64_t nextOrder_ = 1;
  // Mutes: the steady-clock second they end at (-1: never).
  std::map<std::pair<std::string, std::string>, double> mutedUntil_;
  // The chat script's thread waits on a lock of its own, which the process's clock also wakes.
  std::thread chatScript_;
  std::mutex chatMutex_;
  std::condition_variable chatWake_;
  bool chatStopping_ = false;
};

}  // namespace quillon::peers
