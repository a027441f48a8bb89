/*
 * Ties one room to the IM session: requests go out through the session's conversation, and
 * arriving messages are parsed into frames and handed to callbacks chosen by frame type. The room
 * must be joined before anything can be sent, and setMessageDelegate has to follow each IM login,
 * since a login replaces the listeners it attaches to. Group frames and one-to-one frames have a
 * dispatcher each; one-to-one replies must also match a request recorded by send. Connection
 * events do not use the callbacks but are posted as notifications.
 */
#include "MultiIMTools.h"

#include <algorithm>

#include "DLUserManagement.h"
#include "Foundation/NotificationCenter.h"
#include "YRKAppContext.h"
#include "YRKHpAccountManager.h"

namespace yrk {

namespace MultiIMTools_detail {

constexpr char kSensitiveWords[] = "您发送的消息中带有敏感词汇";
constexpr int kCodeSensitive = 80001;

// Tells whether the frame is a T, not whether a callback ran. In the || chains below the first
// matching type therefore ends the search, even when its callback is unset.
template <class T, class Frame>
bool call(const IMFrameCB<T>& cb, const std::shared_ptr<Frame>& frame) {
  auto typed = std::dynamic_pointer_cast<T>(frame);
  if (!typed) return false;
  if (cb) cb(typed);
  return true;
}

}  // namespace MultiIMTools_detail

namespace mitd = MultiIMTools_detail;

std::shared_ptr<MultiIMTools> MultiIMTools::initRoomID(std::string roomId, MultiIMToolsOptions options) {
  return std::make_shared<MultiIMTools>(std::move(roomId), std::move(options));
}

// Fills in only the hooks the caller left empty. The defaults look up the shared objects at each
// call, so a session made after MultiIMManager::releaseInstance is picked up without new tools.
MultiIMTools::MultiIMTools(std::string roomId, MultiIMToolsOptions options)
    : roomId_(std::move(roomId)), options_(std::move(options)) {
  if (!options_.session) options_.session = [] { return MultiIMManager::sharedInstance(); };
  if (!options_.account) options_.account = []() -> YRKHpAccountManager& { return YRKHpAccountManager::sharedInstance(); };
  if (!options_.user) options_.user = []() -> DLUserManagement& { return DLUserManagement::sharedInstance(); };
  if (!options_.clientVersion)
    options_.clientVersion = [] { return YRKAppContext::sharedYRKAppContext().currentVersionNum(); };
  if (options_.roomServerAccount.empty())
    options_.roomServerAccount = YRKConfiguredSetting("LiveRoomServerAccount").stringValue();
}

// Does nothing for a listener that does not exist yet, as before the first login. It needs the
// object to be owned by a shared pointer already, so it cannot be called from the constructor.
void MultiIMTools::setMessageDelegate() {
  auto session = options_.session();
  if (!session) return;
  auto self = std::static_pointer_cast<MultiIMTools>(shared_from_this());
  if (auto l = session->messageListenerImpl()) l->setDelegate(std::weak_ptr<IMMessageListenerImplDelegate>(self));
  if (auto l = session->connListenerImpl()) l->setDelegate(std::weak_ptr<IMConnListenerImplDelegate>(self));
  if (auto l = session->userStatusListenerImpl()) l->setDelegate(std::weak_ptr<IMUserStatusListenerImplDelegate>(self));
}

void MultiIMTools::releaseMessageDelegate() {
  // Cleared before the session is looked up, so the callbacks are gone even when there is no
  // session to detach from.
  callbacks_ = MultiIMToolsCallbacks();
  auto session = options_.session();
  if (!session) return;
  // Only these tools let go: another room's tools attached since stay attached.
  if (auto l = session->messageListenerImpl(); l && l->delegate().get() == static_cast<IMMessageListenerImplDelegate*>(this))
    l->setDelegate({});
  // Compared through the interface the listener holds, since each base of this object can have an
  // address of its own.
  if (auto l = session->connListenerImpl(); l && l->delegate().get() == static_cast<IMConnListenerImplDelegate*>(this))
    l->setDelegate({});
  if (auto l = session->userStatusListenerImpl();
      l && l->delegate().get() == static_cast<IMUserStatusListenerImplDelegate*>(this))
    l->setDelegate({});
}

// "$abc" is a visitor and "abc" is not. The empty test comes first so that an empty account counts
// as no visitor and its first character is not read.
bool MultiIMTools::checkVisitors(const std::string& account) { return !account.empty() && account[0] == '$'; }

// Read anew for each request, so a live login that changes the identifier takes effect from the
// next one sent.
std::string MultiIMTools::account() const { return options_.account().qqIdentifier(); }
std::string MultiIMTools::displayName() const { return options_.user().displayName(); }
std::string MultiIMTools::avatar() const { return options_.user().getUserAvatorPath(); }

// Without a joined conversation the request is dropped silently, before a qid is made or recorded.
// The send itself gets no callbacks: its result is the reply, which arrives as a message in
// onNewMessage.
void MultiIMTools::send(const IMRequestMessage& request) {
  auto session = options_.session();
  auto conversation = session ? session->conversation() : nullptr;
  if (!conversation) return;
  std::string qid;
  const sdk::IMMessage message = request.createMessage(&qid);
  auto& qids = qidsInFlight_[request.service()];
  // Recorded before the message is sent, so a reply that comes at once already finds it.
  qids.push_back(qid);
  // Bounds the list for services whose replies never come. The oldest qid goes first, and a late
  // reply carrying it is then refused by matchesRequest.
  if (qids.size() > kQidsKept) qids.pop_front();
  conversation->sendMessage(message, nullptr, nullptr);
}

void MultiIMTools::sendText(const std::string& text, const std::string& userName, const std::string& userImage,
                            const std::string& userLevel, bool isBarrage) {
  auto line = std::make_shared<IMTextMessage>(text, account(), userImage, userName, userLevel, isBarrage);
  const sdk::IMMessage message = line->createMessage();
  // The sender sees the line at once, before it is sent and even when there is no conversation to
  // send it to.
  if (callbacks_.virudTextCB) callbacks_.virudTextCB(line);
  auto session = options_.session();
  auto conversation = session ? session->conversation() : nullptr;
  if (!conversation) return;
  std::weak_ptr<MultiIMTools> weak = std::static_pointer_cast<MultiIMTools>(shared_from_this());
  // Holds the tools weakly, so a failure reported after the room is closed is ignored. Only code
  // 80001 reaches the user; other failures stay silent.
  conversation->sendMessage(message, nullptr, [weak](int code, const std::string&) {
    auto self = weak.lock();
    if (self && code == mitd::kCodeSensitive && self->callbacks_.sendTextFailCB)
      self->callbacks_.sendTextFailCB(mitd::kSensitiveWords);
  });
}

void MultiIMTools::sendRoomLogin() {
  send(IMRoomLoginMessage(account(), displayName(), options_.clientVersion(), kClientPlatform));
}
void MultiIMTools::sendRoomInfo(const std::string& requestSource) {
  send(IMGetRoomInfoMessage(account(), displayName(), requestSource, options_.clientVersion(), kClientPlatform));
}
void MultiIMTools::sendBuy(const std::string& ownerId, const std::string& giftId, int32_t giftCount, bool isLink,
                           int32_t linkCount) {
  // The flag travels as the text "1" or "0", not as a boolean.
  send(IMBuyMessage(account(), displayName(), avatar(), ownerId, giftId, giftCount, isLink ? "1" : "0", linkCount));
}
void MultiIMTools::sendBuyBriberyMoney(int32_t coins, int32_t numbers, const std::string& eventName, int32_t eventType) {
  send(IMBuyBriberyMoneyMessage(account(), coins, numbers, eventName, eventType));
}
void MultiIMTools::sendClientInfo(int32_t videoTime, bool isVideoTimeout) {
  send(IMClientUploadInfoMessage(account(), videoTime, isVideoTimeout ? "1" : "0"));
}
void MultiIMTools::sendQuery() { send(IMQueryMessage(account())); }
void MultiIMTools::sendFollow(const std::string& ownerId, const std::string& followType) {
  send(IMFollowMessage(account(), ownerId, followType));
}
void MultiIMTools::sendPing() { send(IMPingMessage(account())); }
void MultiIMTools::sendOwnerInfo(const std::string& ownerId) { send(IMGetOwnerInfoMessage(ownerId)); }
void MultiIMTools::sendUp(int32_t likes) { send(IMUpMessage(account(), likes)); }
void MultiIMTools::sendGetRoomMember(const std::string& ownerId) { send(IMGetRoomMemberMessage(ownerId)); }
void MultiIMTools::sendRoomPay(const std::string& orderNo) {
  // insert reports false when the order number is already in the set. A first "A1" sends the
  // payment; a second "A1" sends a room login instead, so the same order is not submitted twice.
  if (!paymentsSent_.insert(orderNo).second) return sendRoomLogin();
  send(IMPayMessage(account(), orderNo));
}
void MultiIMTools::sendShowPresent() { send(IMOwnerShowPresentMessage()); }
void MultiIMTools::sendShowAdvert(const std::string& pageUrl, const std::string& showType) {
  send(IMShowAdvertMessage(pageUrl, showType));
}
void MultiIMTools::sendPublish(const std::string& content, const std::string& publishType) {
  send(IMOwnerPublishMessage(content, publishType));
}
// The parameter hides the method of the same name: this is the account to silence, not the
// caller's own.
void MultiIMTools::sendShutUp(const std::string& account, const std::string& timeType) {
  send(IMShutUpMessage(account, timeType));
}

// Decides whether a reply belongs to these tools and uses up the qid it answers. With "a" and "b"
// in flight, a reply "b" leaves "a", and a second "b" is refused. A reply without a qid is always
// accepted and, if anything is in flight, taken to answer the oldest request.
bool MultiIMTools::matchesRequest(const IMResponseMessage& response) {
  auto& qids = qidsInFlight_[response.service()];
  if (response.qid().empty()) {
    if (!qids.empty()) qids.pop_front();
    return true;
  }
  auto it = std::find(qids.begin(), qids.end(), response.qid());
  if (it == qids.end()) return false;
  qids.erase(it);
  return true;
}

void MultiIMTools::onNewMessage(const std::vector<sdk::IMMessagePtr>& messages) {
  for (const sdk::IMMessagePtr& message : messages) {
    if (!message) continue;
    switch (message->conversationType()) {
      case sdk::TIMConversationType::System: {
        // Breaks out of the switch, not the loop, so the next message of the batch is still looked
        // at.
        if (message->sender() != sdk::IMManager::kSystemSender) break;
        for (const sdk::IMElem& e : message->elems()) {
          if (e.kind != sdk::IMElem::Kind::GroupSystem || e.group != roomId_) continue;
          // These three types are reported as the end of the live. The return leaves the whole
          // batch, so messages behind the notice are not handled.
          if (e.noticeType == 4 || e.noticeType == 5 || e.noticeType == 11) {
            if (callbacks_.systemVirudEndCB) callbacks_.systemVirudEndCB("直播已结束");
            return;
          }
          if (e.noticeType == 2 || e.noticeType == 8) return;
        }
        break;
      }
      case sdk::TIMConversationType::Group: {
        // The session's listener hears each group the client is in, so messages of other rooms are
        // passed over.
        if (message->conversationPeer() != roomId_) break;
        auto frame = IMBaseMessage::serializationMessage(*message);
        if (auto line = std::dynamic_pointer_cast<IMTextMessage>(frame)) {
          // The id is taken from the message's actual sender and replaces whatever the line itself
          // carried.
          line->setFromid(message->sender());
          if (callbacks_.virudTextCB) callbacks_.virudTextCB(line);
        } else if (frame && message->sender() == options_.roomServerAccount) {
          dispatchGroup(frame);
        }
        break;
      }
      case sdk::TIMConversationType::C2C: {
        // No group is compared here; replies are tied to these tools by their qid in
        // matchesRequest.
        auto frame = IMBaseMessage::serializationMessage(*message);
        if (auto line = std::dynamic_pointer_cast<IMTextMessage>(frame)) {
          line->setFromid(message->sender());
          if (callbacks_.c2cTextCB) callbacks_.c2cTextCB(line);
        } else if (frame && message->sender() == options_.roomServerAccount) {
          dispatchOneToOne(frame);
        }
        break;
      }
    }
  }
}

// Handles frames sent to the whole room, which answer no request and so are not matched against a
// qid. The types with conditions come first and return even when they call nothing; the rest go by
// type alone.
void MultiIMTools::dispatchGroup(const std::shared_ptr<IMBaseMessage>& frame) {
  const MultiIMToolsCallbacks& c = callbacks_;
  if (auto info = std::dynamic_pointer_cast<IMRoomInfoRspMessage>(frame)) {
    // A room info frame with status "2" is swallowed here and does not reach the callback.
    if (info->roomstatus() != "2" && c.roomInfoPushCB) c.roomInfoPushCB(info);
    return;
  }
  if (auto msg = std::dynamic_pointer_cast<IMSendMsgRspMessage>(frame)) {
    if (msg->messagetype() == "2" && c.sendMsgCB) c.sendMsgCB(msg);
    return;
  }
  if (auto status = std::dynamic_pointer_cast<IMAccountStatusRspMessage>(frame)) {
    const std::string& s = status->accountstatus();
    // The last branch yields a temporary, so the whole expression does, and the const reference
    // keeps it alive to the end of the block. A status such as "4" gives an empty callback, which
    // the test below skips.
    const IMFrameCB<IMBaseMessage>& cb = s == "1"   ? c.accountStatusShutUpCB
                                         : s == "2" ? c.accountStatusKickOffCB
                                         : s == "3" ? c.accountStatusForbiddenCB
                                                    : IMFrameCB<IMBaseMessage>();
    if (cb) cb(frame);
    return;
  }
  mitd::call(c.sendPresentCB, frame) || mitd::call(c.showAdvertPushCB, frame) || mitd::call(c.userInfoPushCB, frame) ||
      mitd::call(c.ownerPublishPushCB, frame) || mitd::call(c.ownerShowPresentCB, frame) ||
      mitd::call(c.briberyPushCB, frame) || mitd::call(c.ownerRankPushCB, frame);
}

// Separates replies from pushes. A reply must match a request in flight or it is dropped before
// any callback; a push goes straight to the chain at the end.
void MultiIMTools::dispatchOneToOne(const std::shared_ptr<IMBaseMessage>& frame) {
  const MultiIMToolsCallbacks& c = callbacks_;
  if (auto response = std::dynamic_pointer_cast<IMResponseMessage>(frame)) {
    if (!matchesRequest(*response)) return;
    const int32_t err = response->errorcode();
    if (auto query = std::dynamic_pointer_cast<IMQueryRspMessage>(frame)) {
      if (err == 0 && c.queryCB) c.queryCB(query);
    } else if (auto info = std::dynamic_pointer_cast<IMGetRoomInfoRspMessage>(frame)) {
      if (err != 0) return;
      const std::string& s = info->accountstatus();
      // At most one of these three runs, and roomInfoCB still follows it: status "1" calls the
      // shut-up callback and then the room info one with the same frame.
      if (s == "1" && c.accountStatusShutUpCB) c.accountStatusShutUpCB(frame);
      if (s == "2" && c.accountStatusKickOffCB) c.accountStatusKickOffCB(frame);
      if (s == "3" && c.accountStatusForbiddenCB) c.accountStatusForbiddenCB(frame);
      if (c.roomInfoCB) c.roomInfoCB(info);
    } else if (auto buy = std::dynamic_pointer_cast<IMBuyRspMessage>(frame)) {
      if (err == 0 && c.buySuccCB) c.buySuccCB(buy);
      // Of the failures only 1006 is passed on; a reply with another non-zero code calls neither
      // callback.
      if (err == 1006 && c.buyFailCB) c.buyFailCB(buy);
    } else if (auto follow = std::dynamic_pointer_cast<IMFollowRspMessage>(frame)) {
      if (err == 0 && c.followCB) c.followCB(follow);
    } else if (auto owner = std::dynamic_pointer_cast<IMGetOwnerInfoRspMessage>(frame)) {
      if (err == 0 && c.ownerInfoCB) c.ownerInfoCB(owner);
    } else if (auto login = std::dynamic_pointer_cast<IMRoomLoginRspMessage>(frame)) {
      // Chosen by the result text alone, without looking at the error code. A result outside "0"
      // to "3" gives an empty callback and is ignored.
      const std::string& r = login->result();
      const IMFrameCB<IMRoomLoginRspMessage>& cb = r == "0"   ? c.roomLoginForFreeCB
                                                   : r == "1" ? c.roomLoginNeedPayCB
                                                   : r == "2" ? c.roomLoginForbiddenCB
                                                   : r == "3" ? c.roomLoginRedirectCB
                                                              : IMFrameCB<IMRoomLoginRspMessage>();
      if (cb) cb(login);
    } else if (auto pay = std::dynamic_pointer_cast<IMPayRspMessage>(frame)) {
      // Every non-zero code counts as a failure here, unlike for a purchase, so a matched reply
      // always selects one of the two callbacks.
      const auto& cb = err == 0 ? c.paySuccCB : c.payFailCB;
      if (cb) cb(pay);
    } else if (auto money = std::dynamic_pointer_cast<IMBuyBriberyMoneyRspMessage>(frame)) {
      const auto& cb = err == 0 ? c.briberySuccCB : c.briberyFailCB;
      if (cb) cb(money);
    } else {
      // The error code is not checked for these types, so their callbacks also get failed replies
      // and have to read it themselves.
      mitd::call(c.roomMemberCB, frame) || mitd::call(c.showAdvertCB, frame) || mitd::call(c.showPresentCB, frame) ||
          mitd::call(c.ownerPublishCB, frame) || mitd::call(c.shutUpCB, frame);
    }
    return;
  }
  // A type found in none of these is dropped without a sign.
  mitd::call(c.showAdvertPushCB, frame) || mitd::call(c.roomMemberPushCB, frame) ||
      mitd::call(c.ownerFollowPushCB, frame) || mitd::call(c.ownerInfoPushCB, frame);
}

// Observers get the state as the integer "status": 0 connected, 1 connecting failed, 2
// disconnected.
void MultiIMTools::postNetwork(int status) {
  fnd::NotificationCenter::defaultCenter().post(kNetworkNotification, nullptr,
                                                fnd::Value::dictionary({{"status", status}}));
}

void MultiIMTools::onConnSucc() { postNetwork(0); }
void MultiIMTools::onConnFailed(int, const std::string&) { postNetwork(1); }
void MultiIMTools::onDisconnect(int, const std::string&) { postNetwork(2); }

// Only passes the event on. Detaching, logging in again or leaving the room is up to the
// callback's owner.
void MultiIMTools::onForceOffline() {
  if (callbacks_.forceOfflineCB) callbacks_.forceOfflineCB("腾讯帐号被踢");
}

}  // namespace yrk
