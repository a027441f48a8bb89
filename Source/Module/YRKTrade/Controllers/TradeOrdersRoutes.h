#pragma once
// Gives the trade orders manager the trade pages its cancel-and-query leads to (called once by
// the trade pages' registration).

namespace yrk {

void installTradeOrdersRoutes();

}  // namespace yrk
