// Fuzz target of a room's receiving side (MultiIMTools::onNewMessage): received IM messages as
// the IM kit hands them over, decoded and dispatched to the room page's callbacks. The input is
// split at NUL bytes; each piece is one message: its first byte says the conversation (bits 0-1:
// group, one-to-one, system, group), the sender (bits 2-3: the room server, a member, the IM
// service, another account), whether it came in another room's group (bit 4) and its element
// (bit 5: custom, else text; bit 6: a group-system notice of this room, its type the piece's
// second byte); the rest of the piece is the element's bytes. The messages go one at a time,
// then all as one batch.
// Besides memory safety it checks the dispatch table's rules: a chat line names the sender the
// service stamped, and only in its own conversation kind and room; a frame reaches its callback
// only from the room server; the end of the live only from the IM service's notice.

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "CMLogMessage.h"
#include "MultiIMTools.h"

namespace RoomDispatch_fuzz {

void check(bool ok) {
  if (!ok) std::abort();
}

constexpr char kRoom[] = "100001";
constexpr char kServer[] = "$room-server";
const char* const kSenders[] = {kServer, "$g1", sdk::IMManager::kSystemSender, "u9"};

// The message being dispatched alone (null during the batch).
struct Current {
  const sdk::IMMessage* message = nullptr;
};

void attach(yrk::MultiIMTools& tools, Current& current) {
  yrk::MultiIMToolsCallbacks& c = tools.callbacks();
  auto line = [&current](sdk::TIMConversationType kind) {
    return [&current, kind](const std::shared_ptr<yrk::IMTextMessage>& l) {
      check(l != nullptr);
      if (!current.message) return;
      check(current.message->conversationType() == kind);
      check(l->fromid() == current.message->sender());
      if (kind == sdk::TIMConversationType::Group) check(current.message->conversationPeer() == kRoom);
    };
  };
  c.virudTextCB = line(sdk::TIMConversationType::Group);
  c.c2cTextCB = line(sdk::TIMConversationType::C2C);
  c.systemVirudEndCB = [&current](const std::string&) {
    if (current.message)
      check(current.message->conversationType() == sdk::TIMConversationType::System &&
            current.message->sender() == sdk::IMManager::kSystemSender);
  };
  c.sendTextFailCB = [](const std::string&) {};
  c.forceOfflineCB = [](const std::string&) {};
  auto frame = [&current](const auto& f) {
    check(f != nullptr);
    if (current.message) check(current.message->sender() == kServer);
  };
#define QUILLON_FRAME(name) c.name##CB = frame;
  QUILLON_FRAME(roomInfoPush) QUILLON_FRAME(sendMsg) QUILLON_FRAME(accountStatusShutUp)
  QUILLON_FRAME(accountStatusKickOff) QUILLON_FRAME(accountStatusForbidden) QUILLON_FRAME(sendPresent)
  QUILLON_FRAME(showAdvertPush) QUILLON_FRAME(userInfoPush) QUILLON_FRAME(ownerPublishPush)
  QUILLON_FRAME(ownerShowPresent) QUILLON_FRAME(briberyPush) QUILLON_FRAME(ownerRankPush) QUILLON_FRAME(query)
  QUILLON_FRAME(roomInfo) QUILLON_FRAME(buySucc) QUILLON_FRAME(buyFail) QUILLON_FRAME(follow)
  QUILLON_FRAME(ownerInfo) QUILLON_FRAME(roomLoginForFree) QUILLON_FRAME(roomLoginNeedPay)
  QUILLON_FRAME(roomLoginForbidden) QUILLON_FRAME(roomLoginRedirect) QUILLON_FRAME(paySucc)
  QUILLON_FRAME(payFail) QUILLON_FRAME(roomMember) QUILLON_FRAME(showAdvert) QUILLON_FRAME(showPresent)
  QUILLON_FRAME(ownerPublish) QUILLON_FRAME(shutUp) QUILLON_FRAME(roomMemberPush) QUILLON_FRAME(ownerFollowPush)
  QUILLON_FRAME(ownerInfoPush) QUILLON_FRAME(briberySucc) QUILLON_FRAME(briberyFail)
#undef QUILLON_FRAME
}

sdk::IMMessagePtr message(const uint8_t* piece, size_t size) {
  auto m = std::make_shared<sdk::IMMessage>();
  const uint8_t h = size > 0 ? piece[0] : 0;
  static const sdk::TIMConversationType kKinds[] = {sdk::TIMConversationType::Group, sdk::TIMConversationType::C2C,
                                                    sdk::TIMConversationType::System, sdk::TIMConversationType::Group};
  const sdk::TIMConversationType kind = kKinds[h & 3];
  const std::string sender = kSenders[(h >> 2) & 3];
  const std::string peer = (h & 16)                                     ? "100002"
                           : kind == sdk::TIMConversationType::C2C      ? sender
                           : kind == sdk::TIMConversationType::System   ? std::string(sdk::IMManager::kSystemSender)
                                                                        : std::string(kRoom);
  m->setReceived(kind, peer, sender);
  const uint8_t* body = size > 0 ? piece + 1 : piece;
  const size_t bodySize = size > 0 ? size - 1 : 0;
  if (h & 64) m->addElem(sdk::IMElem::groupSystemElem(kRoom, bodySize > 0 ? body[0] : 0));
  else if (h & 32) m->addElem(sdk::IMElem::customElem(fnd::Bytes(body, body + bodySize)));
  else m->addElem(sdk::IMElem::textElem(std::string(reinterpret_cast<const char*>(body), bodySize)));
  return m;
}

}  // namespace RoomDispatch_fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace RoomDispatch_fuzz;
  static const bool quiet = [] {
    yrk::CMLogSetLevel(yrk::CMLogLevelOff);
    return true;
  }();
  (void)quiet;
  std::vector<sdk::IMMessagePtr> batch;
  size_t start = 0;
  for (size_t i = 0; i <= size; ++i) {
    if (i < size && data[i] != 0) continue;
    if (i > start) batch.push_back(message(data + start, i - start));
    start = i + 1;
  }
  yrk::MultiIMToolsOptions options;
  options.session = [] { return std::shared_ptr<yrk::MultiIMManager>(); };
  options.clientVersion = [] { return std::string("1.0"); };
  options.roomServerAccount = kServer;
  auto tools = yrk::MultiIMTools::initRoomID(kRoom, options);
  Current current;
  attach(*tools, current);
  for (const auto& m : batch) {
    current.message = m.get();
    tools->onNewMessage({m});
  }
  current.message = nullptr;
  tools->onNewMessage(batch);
  tools->releaseMessageDelegate();
  return 0;
}
