/*
 * Builds one fixed fund document as a value tree and publishes it, whole or altered, under the
 * paths of a JSON server. A single builder yields both the text and the number form, so the two
 * cannot drift apart in structure. The static accessors rebuild the tree from a port and need no
 * running server. The service class at the end chooses TLS before starting and reports the list's
 * address with the matching scheme.
 */
#include "CashBoxFundServer.h"

namespace quillon::peers {

namespace cash_box_fund_server_detail {

using V = fnd::Value;

// No trailing slash: build appends paths that begin with one.
std::string base(uint16_t port) { return "http://127.0.0.1:" + std::to_string(port); }

V fund(const char* name, const char* code, V net, const char* date, const char* yearly) {
  return V::dictionary({{"fname", name}, {"fcode", code}, {"jjjz", std::move(net)}, {"fdate", date},
                        {"nhsyl", yearly}, {"state", "0"}});
}

V brokerFund(const char* code, V kind, V buyUnit, V sellUnit, const char* market) {
  return V::dictionary({{"jjdm", code}, {"cz", std::move(kind)}, {"sgdw", std::move(buyUnit)},
                        {"shdw", std::move(sellUnit)}, {"sc", market}, {"state", "1"}, {"cjcx", "11134"}});
}

V build(const std::string& site, bool numbers) {
  // Each value is given in both forms and the flag picks one: num("0.01", 0.01) becomes the text
  // "0.01" or the number 0.01. whole keeps integers integral, so a trade type is 2 and not 2.0.
  // Change both arguments together.
  auto num = [numbers](const char* text, double value) { return numbers ? V(value) : V(text); };
  auto whole = [numbers](const char* text, int64_t value) { return numbers ? V(value) : V(text); };
  V header = V::dictionary({{"images", V::dictionary({{"url", site + "/cashbox/home.png"},
                                                       {"ivs", "3"},
                                                       {"page_url", site + "/cashbox/intro.html"}})}});
  V funds = V::array({fund("回环货币A", "519888", num("100.0000", 100), "2026-12-18", "3.5"),
                      fund("回环现金宝", "519800", num("1.0000", 1), "2026-12-18", "2.603"),
                      fund("回环薪金通", "000719", num("1.0000", 1), "2026-12-18", "2.450")});
  V loopback = V::dictionary(
      {{"bname", "回环证券"},
       {"buys", V::array({brokerFund("519888", whole("2", 2), num("0.01", 0.01), num("0.01", 0.01), "1"),
                          brokerFund("519800", whole("1", 1), num("1", 1), num("1", 1), "1")})}});
  V concentrated = V::dictionary(
      {{"bname", "回环集中证券"}, {"buys", V::array({brokerFund("000719", whole("3", 3), num("1", 1), num("1", 1), "2")})}});
  V closed = brokerFund("519800", whole("1", 1), num("1", 1), num("1", 1), "1");
  // Replaces the "1" that brokerFund always sets.
  closed.set("state", "0");
  V shut = V::dictionary({{"bname", "回环封闭证券"}, {"buys", V::array({closed})}});
  V data = V::dictionary({{"funds", funds}, {"fundsInfo", V::array({loopback, concentrated, shut})}});
  return V::dictionary({{"header", header}, {"data", data}});
}

}  // namespace cash_box_fund_server_detail

fnd::Value CashBoxFundServer::document(uint16_t port) { return cash_box_fund_server_detail::build(cash_box_fund_server_detail::base(port), false); }

fnd::Value CashBoxFundServer::numericDocument(uint16_t port) {
  return cash_box_fund_server_detail::build(cash_box_fund_server_detail::base(port), true);
}

std::set<std::string> CashBoxFundServer::fundCodes() {
  std::set<std::string> codes;
  // Port 0 will do, as only the picture links depend on it. The set merges 519800, which two
  // brokers list, leaving three codes; closed funds count too.
  for (const fnd::Value& broker : document(0)["data"]["fundsInfo"].items())
    for (const fnd::Value& fund : broker["buys"].items()) codes.insert(fund.stringFor("jjdm"));
  return codes;
}

bool CashBoxFundServer::start(uint16_t port) {
  // The address is taken only after a successful start, when the port is settled. On failure no
  // path is filled.
  if (!http_.start(port)) return false;
  // The document names pictures on this server, with its own scheme.
  const std::string site = http_.urlFor("");
  const fnd::Value doc = cash_box_fund_server_detail::build(site, false);
  http_.setJson(kListPath, doc);
  http_.setJson(kNumbersPath, cash_box_fund_server_detail::build(site, true));
  http_.setJson(kNoHeaderPath, fnd::Value::dictionary({{"data", doc["data"]}}));
  http_.setJson(kNoImagesPath, fnd::Value::dictionary({{"header", fnd::Value::dictionary({{"code", "0"}})}, {"data", doc["data"]}}));
  http_.setJson(kArrayPath, fnd::Value::array({doc}));
  // Cut off after a key, so a parser meets the end where a value must follow. It is set as raw
  // text because a Value cannot express it.
  http_.setBody(kBrokenPath, "{\"header\": {\"images\": ");
  return true;
}

bool CashBoxFundService::start(uint16_t port, LocalPeersContext& context) {
  // Remembered for addSettings, which gets no context. TLS has to be set before the server starts.
  plain_ = context.tls == nullptr;
  if (context.tls) server_.useTls(context.tls);
  return server_.start(port);
}

void CashBoxFundService::addSettings(fnd::Value& into, uint16_t port) const {
  // The program asks for the catalogue over HTTPS only; a run without TLS names it as it is.
  const std::string scheme = plain_ ? "http" : "https";
  into.set("CashBoxFundListUrl", scheme + "://127.0.0.1:" + std::to_string(port) + CashBoxFundServer::kListPath);
}

}  // namespace quillon::peers
