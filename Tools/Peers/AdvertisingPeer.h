#pragma once
// AdvertisingPeer: the advertising side of the loopback servers, written from the formats:
//
//  Market server
//   - 2988 subscription: body int16 kind, int16 interface type, int16 application tag, int16
//     device version, int32 crc (all little-endian); recorded, never answered (the server
//     answers with pushes).
//   - 2988 pushes: int16 type, int32 crc, string (int16 byte count + UTF-8): type 1 a new
//     checksum, 2 the address of a red-point configuration, 4 the marquee document itself.
//   - 2996 public messages: the request body is int32 crc; the answer and the pushes are int32
//     crc followed by a string of JSON text {"header": {"type"}, "data": {"title", "urlPage",
//     "urlList", "newsTime"}}.
//  JSON sub-interface 3005, service 110 type 0: pull-down items per page key (the markers also in
//   the header) {"key", "next",
//   "prev", "upPull": [{"content", "dateTime", "type", "view", "urlPage", "countid", "id"}]}.
//  WebSocket push service
//   - "/advert/get": {"RepDataADGetResponse": {"PropVersion", "Slots": [{"Slot", "Version",
//     "Data"}]}}, "Data" the slot document as JSON text [{"header": {"vs"}, "data": [slot]}];
//   - "/msg/get" with subType "rpcommon": {"RepDataMsgGetOutput": {"msgs": [{"msg": text}]}},
//     text [{"header": {"vs"}, "data": [{"type", "vs"}]}].
//
// Bytes are written by the peer's own little-endian writer; nothing is shared with the client.
// Thread-safe (handlers run on the servers' threads).

#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "Foundation/Value.h"
#include "MarketServer.h"
#include "SubInterfacePeerJson.h"
#include "WebSocketServer.h"

namespace quillon::peers {

class AdvertisingPeer {
 public:
  struct Slot {
    std::string code;
    uint64_t version = 0;
    fnd::Value document;  // the slot object (pcode, viewtype, advList, ...); absent: withdrawn
    std::string vs;       // the document header's "vs"
  };
  struct PublicMessage {
    int32_t crc = 0;
    int64_t type = 1;
    std::string title;
    std::string urlPage;
    std::string urlList;
    std::string newsTime;
  };

  explicit AdvertisingPeer(MarketServer& market);
  ~AdvertisingPeer();
  AdvertisingPeer(const AdvertisingPeer&) = delete;
  AdvertisingPeer& operator=(const AdvertisingPeer&) = delete;

  // ---- market server ----
  // Subscriptions received so far (their crc values, in order; the newest of them, as
  // KeptRecords bounds them, like the other requests this peer keeps).
  std::vector<int32_t> subscriptions() const;
  size_t pushChecksum(int32_t crc);
  size_t pushRedPointUrl(int32_t crc, const std::string& url);
  size_t pushMarquee(int32_t crc, const std::string& document);
  void setPublicMessage(std::optional<PublicMessage> message);
  size_t pushPublicMessage(const PublicMessage& message);
  // The crc values of the public-message requests received.
  std::vector<int32_t> publicMessageRequests() const;
  static fnd::Bytes advertisementPushBody(int16_t type, int32_t crc, const std::string& text);
  static fnd::Bytes publicMessageBody(const PublicMessage& message);

  // ---- pull-down items (3005, service 110) ----
  void installPullDown(SubInterfacePeerJson& json);
  // The answer to a request for page `key`: the items, the page's own key and the next key.
  void setPullDownPage(const std::string& key, const std::string& answerKey, const std::string& next,
                       const fnd::Value& items);
  std::vector<std::string> pullDownKeysAsked() const;

  // ---- WebSocket ----
  void installWebSocket(WebSocketServer& server);
  void setSlots(std::string propVersion, std::vector<Slot> slots);
  void setCommonRedPoints(const fnd::Value& header, const fnd::Value& entries);
  // Pushes the current slots (or the red points) to every open connection.
  void pushSlots(WebSocketServer& server) const;
  void pushCommonRedPoints(WebSocketServer& server) const;
  std::string slotAnswer(const std::string& qid) const;
  std::string redPointAnswer(const std::string& qid) const;
  // The slot document text of one slot, as "Data" carries it.
  static std::string slotDocument(const Slot& slot);

 private:
  MarketServer& market_;
  mutable std::mutex mutex_;
  KeptRecords<int32_t> subscriptions_;
  std::optional<PublicMessage> publicMessage_;
  KeptRecords<int32_t> publicRequests_;
  SubInterfacePeerJson* json_ = nullptr;
  std::map<std::string, std::pair<std::string, fnd::Value>> pullDownPages_;  // key -> (answer key + next, items)
  KeptRecords<std::string> pullDownAsked_;
  std::string propVersion_;
  std::vector<Slot> slots_;
  fnd::Value redPointHeader_;
  fnd::Value redPointEntries_;
  std::string rpQid_ = "YrkRpCommon";
  std::string adQid_ = "YrkAdPush";
};

}  // namespace quillon::peers
