#pragma once
// MultiIMTools: one open room's side of the room protocol. A room page makes it with its room id
// (= the room's IM group), attaches it to the IM session's listeners after the group join
// (setMessageDelegate), sets the callbacks it wants, sends its requests through it and detaches
// it (releaseMessageDelegate) before it quits the group; releasing detaches only these tools,
// never the tools of another room attached since.
//
// Sending: every send builds its request (IMBaseMessage.h) from the live account's identifier
// (Account), the user's display name and avatar, the application's version and "ios", and sends
// it on the session's conversation; without a conversation nothing is sent. Only chat texts
// report: the line is shown first (virudTextCB), and a refusal for sensitive words (80001)
// calls sendTextFailCB with "您发送的消息中带有敏感词汇".
//
// Receiving (onNewMessage), by conversation kind:
//   3 system: only notices the service itself sent (sender sdk::IMManager::kSystemSender) and of
//     this room's group count: notice 4, 5 or 11 ends the live (systemVirudEndCB "直播已结束") and
//     the rest of the batch; 2 or 8 end the batch silently; others are passed over.
//   2 group: this room's group only; chat lines to virudTextCB; pushes ("sys") only from the room
//     server (the configured "LiveRoomServerAccount"), dispatched by the group table.
//   1 one-to-one: chat lines to c2cTextCB; responses and pushes only from the room server, by the
//     one-to-one table.
// A chat line's sender is the IM sender the service stamped, never the "Account" its JSON names.
// A response whose echoed "Qid" is no request of its service in flight is dropped (an answer
// to nothing, or to a request answered already); one without "Qid" is matched by its service.
// A Pay is never sent twice for one order: a second sendRoomPay of it (its answer was lost or
// is still coming) sends the room Login instead, whose answer tells whether the room is paid.
// Force offline: forceOfflineCB "腾讯帐号被踢". Connection events post "IMNetwork_Notification"
// with user info {"status": 0 connected / 1 failed / 2 disconnected}.
//
// Threads: dispatch and callbacks run where the IM kit reports (the main queue); the room pages
// send from the main thread.

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "Foundation/Object.h"
#include "IMResponseMessages.h"
#include "MultiIMManager.h"

namespace yrk {

class YRKHpAccountManager;
class DLUserManagement;

template <class T>
using IMFrameCB = std::function<void(const std::shared_ptr<T>& frame)>;
using IMTextCB = std::function<void(const std::string& text)>;

struct MultiIMToolsCallbacks {
  // Outcomes of the tools themselves.
  IMFrameCB<IMTextMessage> virudTextCB;
  IMTextCB sendTextFailCB;
  IMTextCB systemVirudEndCB;
  IMTextCB forceOfflineCB;
  // The group's pushes (and the account status of GetRoomInfo).
  IMFrameCB<IMRoomInfoRspMessage> roomInfoPushCB;
  IMFrameCB<IMSendMsgRspMessage> sendMsgCB;
  IMFrameCB<IMBaseMessage> accountStatusShutUpCB;
  IMFrameCB<IMBaseMessage> accountStatusKickOffCB;
  IMFrameCB<IMBaseMessage> accountStatusForbiddenCB;
  IMFrameCB<IMSendPresentRspMessage> sendPresentCB;
  IMFrameCB<IMShowAdvertPushRspMessage> showAdvertPushCB;
  IMFrameCB<IMUserInfoPushRspMessage> userInfoPushCB;
  IMFrameCB<IMOwnerPublishPushRspMessage> ownerPublishPushCB;
  IMFrameCB<IMOwnerShowPresentPushRspMessage> ownerShowPresentCB;
  IMFrameCB<IMBuyBriberyMoneyPushRspMessage> briberyPushCB;
  IMFrameCB<IMOwnerRankPushRspMessage> ownerRankPushCB;
  // One-to-one answers.
  IMFrameCB<IMTextMessage> c2cTextCB;
  IMFrameCB<IMQueryRspMessage> queryCB;
  IMFrameCB<IMGetRoomInfoRspMessage> roomInfoCB;
  IMFrameCB<IMBuyRspMessage> buySuccCB;
  IMFrameCB<IMBuyRspMessage> buyFailCB;
  IMFrameCB<IMFollowRspMessage> followCB;
  IMFrameCB<IMGetOwnerInfoRspMessage> ownerInfoCB;
  IMFrameCB<IMRoomLoginRspMessage> roomLoginForFreeCB;
  IMFrameCB<IMRoomLoginRspMessage> roomLoginNeedPayCB;
  IMFrameCB<IMRoomLoginRspMessage> roomLoginForbiddenCB;
  IMFrameCB<IMRoomLoginRspMessage> roomLoginRedirectCB;
  IMFrameCB<IMPayRspMessage> paySuccCB;
  IMFrameCB<IMPayRspMessage> payFailCB;
  IMFrameCB<IMGetRoomMemberRspMessage> roomMemberCB;
  IMFrameCB<IMShowAdvertRspMessage> showAdvertCB;
  IMFrameCB<IMOwnerShowPresentRspMessage> showPresentCB;
  IMFrameCB<IMOwnerPublishRspMessage> ownerPublishCB;
  IMFrameCB<IMShutUpRspMessage> shutUpCB;
  IMFrameCB<IMRoomMemberPushRspMessage> roomMemberPushCB;
  IMFrameCB<IMOwnerFollowPushRspMessage> ownerFollowPushCB;
  IMFrameCB<IMOwnerInfoPushRspMessage> ownerInfoPushCB;
  IMFrameCB<IMBuyBriberyMoneyRspMessage> briberySuccCB;
  IMFrameCB<IMBuyBriberyMoneyRspMessage> briberyFailCB;
};

struct MultiIMToolsOptions {
  // The IM session (default: the shared one, looked up at each use).
  std::function<std::shared_ptr<MultiIMManager>()> session;
  // The live account (default: the shared one).
  std::function<YRKHpAccountManager&()> account;
  // The user (default: the shared user management).
  std::function<DLUserManagement&()> user;
  // The application's version (default: YRKAppContext's currentVersionNum).
  std::function<std::string()> clientVersion;
  // The room server's IM identifier (default: the setting "LiveRoomServerAccount").
  std::string roomServerAccount;
};

class MultiIMTools : public fnd::Object,
                     public IMMessageListenerImplDelegate,
                     public IMConnListenerImplDelegate,
                     public IMUserStatusListenerImplDelegate {
  FND_CLASS(MultiIMTools)
 public:
  static constexpr char kNetworkNotification[] = "IMNetwork_Notification";
  static constexpr char kClientPlatform[] = "ios";
  static constexpr size_t kQidsKept = 32;  // requests of one service in flight

  static std::shared_ptr<MultiIMTools> initRoomID(std::string roomId, MultiIMToolsOptions options = {});
  MultiIMTools(std::string roomId, MultiIMToolsOptions options);

  const std::string& roomId() const { return roomId_; }
  MultiIMToolsCallbacks& callbacks() { return callbacks_; }

  void setMessageDelegate();
  void releaseMessageDelegate();
  static bool checkVisitors(const std::string& account);

  // ---- sending ----
  void sendText(const std::string& text, const std::string& userName, const std::string& userImage,
                const std::string& userLevel, bool isBarrage);
  void sendRoomLogin();
  void sendRoomInfo(const std::string& requestSource);
  void sendBuy(const std::string& ownerId, const std::string& giftId, int32_t giftCount, bool isLink, int32_t linkCount);
  void sendBuyBriberyMoney(int32_t coins, int32_t numbers, const std::string& eventName, int32_t eventType);
  void sendClientInfo(int32_t videoTime, bool isVideoTimeout);
  void sendQuery();
  void sendFollow(const std::string& ownerId, const std::string& followType);
  void sendPing();
  void sendOwnerInfo(const std::string& ownerId);
  void sendUp(int32_t likes);
  void sendGetRoomMember(const std::string& ownerId);
  void sendRoomPay(const std::string& orderNo);
  void sendShowPresent();
  void sendShowAdvert(const std::string& pageUrl, const std::string& showType);
  void sendPublish(const std::string& content, const std::string& publishType);
  void sendShutUp(const std::string& account, const std::string& timeType);

  // ---- IM listener events ----
  void onNewMessage(const std::vector<sdk::IMMessagePtr>& messages) override;
  void onConnSucc() override;
  void onConnFailed(int code, const std::string& err) override;
  void onDisconnect(int code, const std::string& err) override;
  void onForceOffline() override;

 private:
  void send(const IMRequestMessage& request);
  std::string account() const;
  std::string displayName() const;
  std::string avatar() const;
  // False when the response answers no request in flight.
  bool matchesRequest(const IMResponseMessage& response);
  void dispatchGroup(const std::shared_ptr<IMBaseMessage>& frame);
  void dispatchOneToOne(const std::shared_ptr<IMBaseMessage>& frame);
  void postNetwork(int status);

  std::string roomId_;
  MultiIMToolsOptions options_;
  MultiIMToolsCallbacks callbacks_;
  std::map<std::string, std::deque<std::string>> qidsInFlight_;  // service -> Qids
  std::set<std::string> paymentsSent_;                            // order numbers
};

}  // namespace yrk
