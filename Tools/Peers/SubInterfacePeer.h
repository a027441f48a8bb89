#pragma once
// SubInterfacePeer: the sub-interface side of the loopback market server. It installs the
// MarketServer handlers of the account interface 2972 and of the sub-interfaces 3000 to 3009,
// cuts each request body into its parts, records it, and answers it with the handler registered
// for its (interface, subtype) pair.
//
// Request body:  int8 result tag; int16 subtype; int16 sub attrs; int16 data length;
//                int32 extend (3001 only); data.
// Reply body:    int8 result (1 = refusal); int16 subtype; int16 sub attrs; int16 data length;
//                int32 extend (3001 only); data.
// 3004 and 3005 carry JSON text right after the result byte instead of an item: their requests
// are recorded with subType 0 and the text as `data`, and their answers are the result byte
// followed by the answer's `data` (handlers registered under subtype 0 or setInterfaceHandler).
//
// Without a handler the peer answers a refusal (result 1, the request's subtype, no data). A
// request whose result tag is 0 expects no reply and gets none.
//
// Declare the peer after its MarketServer (it removes its handlers when destroyed). Handlers run
// on the server's connection threads; every other call may come from any thread.

#include "KeptRecords.h"
#include "MarketServer.h"

#include "Foundation/Value.h"

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace quillon::peers {

// One sub-interface request as the peer received it.
struct SubInterfaceRequest {
  int16_t type = 0;         // interface number (2972, 3000 ... 3009)
  uint8_t tag = 0;          // packet tag
  uint16_t headerAttrs = 0; // packet header attrs
  int8_t resultTag = 0;
  int16_t subType = 0;
  int16_t subAttrs = 0;
  int16_t dataLength = 0;             // as declared in the item header
  std::optional<int32_t> extend{};    // 3001 only
  fnd::Bytes data{};                  // every byte after the item header (JSON text for 3004/3005)
  fnd::Bytes body{};                  // the whole packet body
  bool complete = false;              // the body held at least the whole item header
  uint64_t connection = 0;            // the market connection it came on (MarketPacket)
};

// What a handler answers.
struct SubInterfaceAnswer {
  int8_t result = 0;                    // 1: refusal
  fnd::Bytes data{};                    // the subtype's reply fields (JSON text for 3004/3005)
  std::optional<int16_t> subType{};     // default: the request's
  int16_t subAttrs = 0;
  std::optional<int16_t> dataLength{};  // default: data.size()
  int32_t extend = 0;                   // written for 3001 only
  bool silent = false;                  // true: no reply at all
  // Sends only the result byte (a reply without return data).
  bool resultOnly = false;
};

using SubtypeHandler = std::function<SubInterfaceAnswer(const SubInterfaceRequest& request)>;

// Little-endian field writer for reply data, matching the client's field codec.
class SubInterfaceFieldWriter {
 public:
  SubInterfaceFieldWriter& i8(int8_t v);
  SubInterfaceFieldWriter& i16(int16_t v);
  SubInterfaceFieldWriter& u16(uint16_t v);
  SubInterfaceFieldWriter& i24(int32_t v);
  SubInterfaceFieldWriter& i32(int32_t v);
  SubInterfaceFieldWriter& i64(int64_t v);
  // int16 byte count, UTF-8 bytes.
  SubInterfaceFieldWriter& str(std::string_view text);
  // int16 byte count, raw bytes.
  SubInterfaceFieldWriter& blk(const fnd::Bytes& bytes);
  SubInterfaceFieldWriter& blk(std::string_view text);
  SubInterfaceFieldWriter& raw(const fnd::Bytes& bytes);
  const fnd::Bytes& bytes() const { return bytes_; }
  fnd::Bytes take() { return std::move(bytes_); }

 private:
  fnd::Bytes bytes_;
};

// Little-endian field reader for request data. A read past the end answers 0 / empty and sets
// `overrun`.
class SubInterfaceFieldReader {
 public:
  explicit SubInterfaceFieldReader(fnd::Bytes data) : data_(std::move(data)) {}
  int8_t i8();
  int16_t i16();
  uint16_t u16();
  int32_t i32();
  int64_t i64();
  std::string str();
  fnd::Bytes blk();
  std::string blkText();
  bool atEnd() const { return pos_ == data_.size(); }
  bool overrun() const { return overrun_; }
  size_t position() const { return pos_; }

 private:
  bool take(size_t n);
  fnd::Bytes data_;
  size_t pos_ = 0;
  bool overrun_ = false;
};

class SubInterfacePeer {
 public:
  // The interfaces whose MarketServer handlers the peer installs.
  static const std::vector<int16_t>& interfaces();
  static bool isJsonInterface(int16_t type) { return type == 3004 || type == 3005; }

  explicit SubInterfacePeer(MarketServer& server);
  ~SubInterfacePeer();
  SubInterfacePeer(const SubInterfacePeer&) = delete;
  SubInterfacePeer& operator=(const SubInterfacePeer&) = delete;

  MarketServer& server() { return server_; }

  // The answer of one subtype of one interface (replaces an earlier one; an empty function
  // removes it).
  void setSubtypeHandler(int16_t type, int16_t subType, SubtypeHandler handler);
  // The answer of every subtype of `type` that has no handler of its own.
  void setInterfaceHandler(int16_t type, SubtypeHandler handler);
  // A fixed answer for (type, subType).
  void setSubtypeAnswer(int16_t type, int16_t subType, SubInterfaceAnswer answer);

  // ---- what arrived ----
  // The newest requests, oldest first (KeptRecords' bounds).
  std::vector<SubInterfaceRequest> requests() const;
  // Requests of one interface and subtype, in arrival order.
  std::vector<SubInterfaceRequest> requests(int16_t type, int16_t subType) const;
  std::optional<SubInterfaceRequest> lastRequest(int16_t type, int16_t subType) const;
  // Waits (real time) until `count` requests of (type, subType) arrived.
  bool waitForRequests(int16_t type, int16_t subType, size_t count, double timeoutSeconds) const;
  // How many requests of (type, subType) its handler has answered (a request is counted as
  // arrived before its handler runs, so this is what tells the handler's work is done).
  size_t answered(int16_t type, int16_t subType) const;
  void clearRequests();

  // ---- body codec (also used by tests that build fixtures by hand) ----
  static SubInterfaceRequest parseRequest(const MarketPacket& packet);
  static fnd::Bytes makeReplyBody(int16_t type, int16_t requestSubType, const SubInterfaceAnswer& answer);
  // The reply body the client would parse: result, header of `subType`, data.
  static fnd::Bytes makeReplyBody(int16_t type, int16_t subType, const fnd::Bytes& data, int8_t result = 0);

 private:
  std::vector<MarketReply> handle(const MarketPacket& packet);
  // Removing a handler waits for the calls in flight on other threads, so whoever the handler
  // points at may go away right after.
  void waitForCallsInFlight(std::unique_lock<std::mutex>& lock);

  MarketServer& server_;
  mutable std::mutex mutex_;
  mutable std::condition_variable cv_;
  std::map<std::pair<int16_t, int16_t>, SubtypeHandler> handlers_;
  std::map<int16_t, SubtypeHandler> interfaceHandlers_;
  KeptRecords<SubInterfaceRequest> requests_;
  // Requests of each (type, subType) since the start or clearRequests(), kept or not.
  std::map<std::pair<int16_t, int16_t>, size_t> arrived_;
  std::map<std::pair<int16_t, int16_t>, size_t> answered_;
  size_t callsInFlight_ = 0;
};

}  // namespace quillon::peers
