#pragma once
// SubInterfacePeerJson: the JSON sub-interfaces 3004 (lottery) and 3005 (news, community,
// advertising) on the loopback market server. It installs itself as the SubInterfacePeer's
// handler of both interfaces, reads each request body's JSON text (a list of items
// {"header": {"service", "type", ...}, "data": ...}), records the items, and answers a list with
// one reply item per request item, from the answers tests register per (interface, service,
// type).
//
// - A request item without a registered answer gets an item whose header echoes its service
//   and type with "error" "404" and "msg" "no answer", and an empty data object.
// - A handler answering an absent value leaves that item out of the reply.
// - A request body that is not a JSON list is answered with a refusal (result 1, no text).
// - setRawAnswer replaces the whole reply text of an interface (for hostile replies).
//
// Reply items are built with plainItem / zippedItem / secretItem: the data part as it stands,
// as Base64 of zlib (or gzip) data ("iszip" 1), or as Base64 of AES-128-ECB/PKCS #7 ciphertext
// under the MD5 digest of a session key ("isSecret" 1; with "iszip" too the plain text is the
// Base64 of the compressed JSON).
//
// Declare it after its SubInterfacePeer; it removes its handlers when destroyed. Handlers run
// on the server's connection threads; every other call may come from any thread.

#include "SubInterfacePeer.h"

#include "Foundation/Value.h"

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

namespace quillon::peers {

class SubInterfacePeerJson {
 public:
  // Gets the request item's header and data; answers the reply item (or absent: no item).
  using ItemHandler = std::function<fnd::Value(const fnd::Value& header, const fnd::Value& data)>;
  // The same, also given the market connection the item came on (0: none), for answers that
  // depend on who is logged in there.
  using ConnectionItemHandler =
      std::function<fnd::Value(const fnd::Value& header, const fnd::Value& data, uint64_t connection)>;

  explicit SubInterfacePeerJson(SubInterfacePeer& peer);
  ~SubInterfacePeerJson();
  SubInterfacePeerJson(const SubInterfacePeerJson&) = delete;
  SubInterfacePeerJson& operator=(const SubInterfacePeerJson&) = delete;

  // The answer of the items of (interface, service, type); an empty handler removes it.
  void setItemHandler(int16_t interfaceNo, uint32_t service, uint32_t type, ItemHandler handler);
  void setConnectionItemHandler(int16_t interfaceNo, uint32_t service, uint32_t type, ConnectionItemHandler handler);
  // The handler of (interface, service, type), empty when none (a handler may chain to it); the
  // first form calls it as from no connection.
  ItemHandler itemHandler(int16_t interfaceNo, uint32_t service, uint32_t type) const;
  ConnectionItemHandler connectionItemHandler(int16_t interfaceNo, uint32_t service, uint32_t type) const;
  // A fixed reply item for (interface, service, type).
  void setItemAnswer(int16_t interfaceNo, uint32_t service, uint32_t type, const fnd::Value& item);
  // The whole reply text of every request of the interface (none: built from the items again).
  void setRawAnswer(int16_t interfaceNo, std::optional<std::string> text);

  // ---- what arrived ----
  // The request items of the interface, in arrival order (the newest of them: KeptRecords'
  // bounds).
  std::vector<fnd::Value> requestItems(int16_t interfaceNo) const;
  // The request texts of the interface, as they arrived (the newest of them).
  std::vector<std::string> requestTexts(int16_t interfaceNo) const;
  // Waits (real time) until `count` items of the interface arrived, kept or not.
  bool waitForItems(int16_t interfaceNo, size_t count, double timeoutSeconds) const;

  // ---- reply items ----
  // {"service": service, "type": type} plus the entries of `extra` (a dictionary or absent).
  static fnd::Value header(uint32_t service, uint32_t type, const fnd::Value& extra = fnd::Value());
  static fnd::Value plainItem(const fnd::Value& header, const fnd::Value& data);
  // "iszip" 1; "data" = Base64 of the compressed JSON text (zlib header, or gzip).
  static fnd::Value zippedItem(const fnd::Value& header, const fnd::Value& data, bool gzip = false);
  // "isSecret" 1 (and "iszip" 1 with `zip`); "data" = Base64 of the ciphertext under the MD5
  // digest of `key`.
  static fnd::Value secretItem(const fnd::Value& header, const fnd::Value& data, const std::string& key, bool zip);
  // Compact JSON text of the list of items.
  static std::string writeItems(const std::vector<fnd::Value>& items);
  // Compression helper: zlib (or gzip) stream of the bytes.
  static fnd::Bytes compress(const fnd::Bytes& bytes, bool gzip);

 private:
  SubInterfaceAnswer answer(int16_t interfaceNo, const SubInterfaceRequest& request);

  SubInterfacePeer& peer_;
  mutable std::mutex mutex_;
  mutable std::condition_variable cv_;
  std::map<std::tuple<int16_t, uint32_t, uint32_t>, ConnectionItemHandler> handlers_;
  std::map<int16_t, std::string> rawAnswers_;
  // By interface (3004, 3005): the newest items and texts.
  std::map<int16_t, KeptRecords<fnd::Value>> items_;
  std::map<int16_t, KeptRecords<std::string>> texts_;
};

}  // namespace quillon::peers
