// The second form of the voting number: 12882 lists a meeting's motions (the table's form) and,
// with a shareholder code, votes on one motion. A vote carries a vote type (1026, an ordinary
// motion) or a number of votes (1040, a candidate of an election); the other goes empty.

#include "TradeGatewayFunctions.h"

namespace quillon::tradegateway {

std::optional<std::vector<ParamSpec>> variantForm(int function, const std::map<std::string, std::string>& params) {
  if (function == 12862) return otcHistoryEntrustForm(params);
  if (function != 12882 || !params.count("1019")) return std::nullopt;
  return required({"1021", "1019", "6075", "6076", "6077", "1026", "1040", "1036", "2315"});
}

}  // namespace quillon::tradegateway
