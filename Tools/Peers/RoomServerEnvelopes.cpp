// The room server's red envelopes ("MoneyEvent"): checked, charged once on the user service's
// ledger, announced to the room.
#include <string>

#include "AccountService.h"
#include "RoomServer.h"

namespace quillon::peers {

namespace RoomServerEnvelopes_detail {
constexpr int64_t kMaxNumbers = 100;
constexpr int64_t kMinCoins = 100;
constexpr int64_t kMaxPerEnvelope = 2000;
}  // namespace RoomServerEnvelopes_detail

namespace rse = RoomServerEnvelopes_detail;

void RoomServer::setEnvelopeBase(std::string address) {
  std::lock_guard lock(mutex_);
  envelopeBase_ = std::move(address);
}

RoomServer::Answer RoomServer::moneyEvent(const Request& r) {
  const std::pair<std::string, std::string> key{r.account, r.qid};
  Answer a;
  const int64_t coins = r.params.intFor("Diamond");
  const int64_t numbers = r.params.intFor("Numbers");
  const bool guest = r.account.empty() || r.account[0] == '$';
  std::optional<AccountRecord> record = accounts_ && !guest ? accounts_->account(r.account) : std::nullopt;
  std::string eventId, url;
  {
    // Seen before?, the charge and the record are one step under the server's lock: an envelope
    // sent again (after a lost connection, perhaps from a new session while the first is still
    // being answered) is answered as it was and charged once.
    std::lock_guard lock(mutex_);
    if (auto it = envelopes_.find(key); it != envelopes_.end()) return it->second;
    if (guest || numbers < 1 || numbers > rse::kMaxNumbers || coins < rse::kMinCoins || coins < numbers ||
        coins > numbers * rse::kMaxPerEnvelope) {
      a.err = 1;
      return a;
    }
    if (!accounts_ || !accounts_->spendCoins(r.account, static_cast<double>(coins))) {
      a.err = kCodeTooFewCoins;
      return a;
    }
    eventId = "env-" + r.room + "-" + std::to_string(nextEnvelope_++);
    url = envelopeBase_.empty() ? std::string() : envelopeBase_ + "?id=" + eventId;
    a.data = fnd::Value::dictionary({{"EventId", eventId}, {"HotUrl", url}});
    envelopes_[key] = a;
  }
  const std::string name = record && !record->nickname.empty() ? record->nickname : r.account;
  const std::string level = std::to_string(record ? record->level : 1);
  push(r.room, "MoneyEventInfo",
       fnd::Value::dictionary(
           {{"Account", r.account}, {"AccountName", name}, {"AccountLevel", level}, {"EventId", eventId}, {"HotUrl", url}}));
  return a;
}

}  // namespace quillon::peers
