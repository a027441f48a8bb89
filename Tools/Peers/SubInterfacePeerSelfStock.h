#pragma once
// SelfStockCloudPeer: a stateful self-stock cloud on the sub-interface peer (3003 subtypes 105,
// 110 and 111), keeping one code list per account and one per device, as the client's self-stock
// synchronisation expects of the server.
//
// Requests (codes arrive from the last to the first; the peer keeps them in list order):
//   105  name, credential, mac, pushId, int8 platform, clientId, tel, int8 virudNum, classId,
//        virudId, operation, uint16 count, codes.  Operation 0 adds the codes at the front of the
//        list (codes already there stay where they are), 1 removes them, 2 replaces the list.
//        With a name, the credential must be one of the account's session tokens (the newest
//        kLiveTokens set, as the user service keeps them good beside each other), else result 1; without
//        a name the list of the device (mac) is changed. Answer: result, virudNum, classId,
//        virudId, uint64 version (one more after every change).
//   110  name, mac, int8 platform, clientId, int8 mode, int8 group count or 0, virudId, classId,
//        uint16 count, codes, then the session token as one more text (missing: empty). The
//        token must be the account's, else result 1. Mode 0: the sent list replaces the cloud
//        list; 1: the cloud list is answered as it is; 2: the cloud list followed by the sent
//        codes it lacks becomes the cloud list. Answer: result, group count (0 when the account
//        holds no list, else 1), then the group: classId, virudId 1, uint64 version, name
//        "自选股", uint16 count, the codes in list order.
//   111  the push token; the device is unbound from every account. Answer: result 0.
// forceResult answers every request with that result and changes nothing.
//
// Thread-safe: handlers run on the market server's threads.

#include "SubInterfacePeer.h"

#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace quillon::peers {

class SelfStockCloudPeer {
 public:
  SelfStockCloudPeer() = default;
  SelfStockCloudPeer(const SelfStockCloudPeer&) = delete;
  SelfStockCloudPeer& operator=(const SelfStockCloudPeer&) = delete;

  // Registers the handlers of 3003/105, 110 and 111 on `peer`. The cloud must outlive them.
  void install(SubInterfacePeer& peer);

  // An account with its session token and, when given, its cloud list.
  void setAccount(const std::string& name, const std::string& token,
                  std::optional<std::vector<std::string>> codes = std::nullopt);
  // A new session token for the account beside its newest earlier ones, keeping its cloud list
  // (an unknown account is added without one).
  void setToken(const std::string& name, const std::string& token);
  // The account's cloud list (nullopt: none yet or no such account).
  std::optional<std::vector<std::string>> cloudCodes(const std::string& name) const;
  std::vector<std::string> deviceCodes(const std::string& mac) const;
  uint64_t version() const;
  // Devices unbound by 111, in order (the newest of them: KeptRecords).
  std::vector<std::string> unboundDevices() const;
  // Answers every request with `result` (0: normal service again).
  void forceResult(int8_t result);

  static constexpr const char* kGroupName = "自选股";
  static constexpr uint64_t kFirstVersion = 1000;

 private:
  static constexpr size_t kLiveTokens = 4;
  struct Account {
    std::vector<std::string> tokens;  // oldest first
    bool holds(const std::string& token) const;
    std::optional<std::vector<std::string>> codes;
  };
  SubInterfaceAnswer change(const SubInterfaceRequest& request);
  SubInterfaceAnswer sync(const SubInterfaceRequest& request);
  SubInterfaceAnswer unbind(const SubInterfaceRequest& request);

  mutable std::mutex mutex_;
  std::map<std::string, Account> accounts_;
  std::map<std::string, std::vector<std::string>> devices_;
  KeptRecords<std::string> unbound_;
  uint64_t version_ = kFirstVersion;
  int8_t forcedResult_ = 0;
};

}  // namespace quillon::peers
