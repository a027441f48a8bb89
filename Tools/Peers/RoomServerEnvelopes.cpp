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
  std::string base, eventId;
  {
    std::lock_guard lock(mutex_);
    // A request seen before (sent again after a lost connection) is answered as it was.
    if (auto it = envelopes_.find(key); it != envelopes_.end()) return it->second;
    base = envelopeBase_;
  }
  Answer a;
  const int64_t coins = r.params.intFor("Diamond");
  const int64_t numbers = r.params.intFor("Numbers");
  const bool guest = r.account.empty() || r.account[0] == '$';
  if (guest || numbers < 1 || numbers > rse::kMaxNumbers || coins < rse::kMinCoins || coins < numbers ||
      coins > numbers * rse::kMaxPerEnvelope) {
    a.err = 1;
    return a;
  }
  std::optional<AccountRecord> record = accounts_ ? accounts_->account(r.account) : std::nullopt;
  if (!accounts_ || !accounts_->spendCoins(r.account, static_cast<double>(coins))) {
    a.err = kCodeTooFewCoins;
    return a;
  }
  {
    std::lock_guard lock(mutex_);
    eventId = "env-" + r.room + "-" + std::to_string(nextEnvelope_++);
  }
  const std::string url = base.empty() ? std::string() : base + "?id=" + eventId;
  a.data = fnd::Value::dictionary({{"EventId", eventId}, {"HotUrl", url}});
  {
    std::lock_guard lock(mutex_);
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
