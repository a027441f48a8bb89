// Fuzz target of the coin payment server's replies. The first input byte picks the reader: 0 an
// order reply (YRKHpPayOrderResp), 1 an Alipay packet (YRKHpAliPayResp), 2 a price read as whole
// fen (YRKHpPayOrders::fenOfYuan); the rest is the reply's JSON. Besides memory safety (and
// undefined behaviour in the number and date readings) it checks that a price is never negative
// nor more than the reader's ceiling, that the digits after a price text's third decimal change
// nothing, and that a store order's fields are only read without an order id.

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "Foundation/Json.h"
#include "YRKHpPayOrderResp.h"

namespace CoinReplies_fuzz {

void check(bool ok) {
  if (!ok) std::abort();
}

// The largest price fenOfYuan answers: 10^9 yuan and change.
constexpr int64_t kCeiling = int64_t(1000000000) * 100 + 100;

void price(const fnd::Value& yuan) {
  const int64_t fen = yrk::YRKHpPayOrders::fenOfYuan(yuan);
  check(fen >= 0 && fen <= kCeiling);
  // Only the third decimal rounds: a text read as its first three decimals gives the same fen.
  if (!yuan.isString()) return;
  const std::string text = yuan.stringValue();
  const size_t point = text.find('.');
  if (point == std::string::npos || text.size() - point <= 4) return;
  const std::string_view rest = std::string_view(text).substr(point + 4);
  if (rest.find_first_not_of("0123456789") != std::string_view::npos) return;
  check(yrk::YRKHpPayOrders::fenOfYuan(fnd::Value(text.substr(0, point + 4))) == fen);
}

}  // namespace CoinReplies_fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace CoinReplies_fuzz;
  if (size == 0) return 0;
  const fnd::Value reply = fnd::json::parse(std::string_view(reinterpret_cast<const char*>(data) + 1, size - 1));
  switch (data[0] % 3) {
    case 0: {
      const yrk::YRKHpPayOrderResp order(reply);
      if (!order.order_id.empty()) check(order.iAmount.isAbsent() && order.iOrderDt.empty() && order.iSerialId.empty());
      price(order.iAmount);
      break;
    }
    case 1: {
      const yrk::YRKHpAliPayResp packet(reply);
      check(packet.xmlStr.empty() || packet.errorMsg().empty());
      break;
    }
    case 2: price(reply); break;
  }
  return 0;
}
