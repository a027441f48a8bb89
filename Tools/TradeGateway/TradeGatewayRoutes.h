#pragma once
// GatewayRoutes: the gateway's table from function number to the handlers that answer it. Every
// family of functions (the session and login, the cash book, the credit book, funds, collection
// plans, Hong Kong trading, ...) lives in a file of its own and adds its handlers with one install
// call; TradeGateway's constructor lists those calls, so a new family is a new file and one line
// there.
//
// A request goes to the handlers of its number in the order they were added: each answers it or
// passes it on (none) to the next, for instance because the request is of another kind of login
// or names a product of another desk. What no handler answers is refused "-1" 不支持的功能号.
// Before any handler sees a request the gateway has compared it with its function table and
// refused what the session may not ask (an expired session, a function that wants a login).

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "TradeGatewayModel.h"
#include "TradeWire.h"

namespace quillon::tradegateway {

// The session of a connection: the broker and phone its verification proved and the login the
// gateway answered on it (or took up again by its session id).
struct GatewaySession {
  std::string broker;
  // The broker whose own trade port the connection came to ("" on the shared trade port); a
  // connection's, never taken over from a kept session.
  std::string desk;
  std::string phone;
  bool loggedIn = false;
  uint64_t sessionEpoch = 0;  // the gateway's session epoch when the login was answered
  int loginType = 0;          // 0 cash, 1 margin (credit), 2 option, 3 Hong Kong
  bool margin = false;
  std::string guid, checkNumber, account, password, department, funVersion, terminal, uuid, version;
};

// One request as the handlers see it.
struct GatewayRequest {
  int function = 0;
  const Fields& fields;
  GatewaySession& session;
  const TradeGatewayModel& model;  // the model as the request found it
  // The request acts for the ordinary account of a margin login through its identity form.
  bool identityCarried = false;

  // A parameter of the request ("" when absent; the last of a tag wins).
  std::string param(std::string_view tag) const { return paramOf(fields, tag); }
};

// The answer to a request, or none to pass it on to the next handler of its number.
using GatewayHandler = std::function<std::optional<Fields>(const GatewayRequest&)>;
// Whether a handler takes a request (empty: every one).
using GatewayGuard = std::function<bool(const GatewayRequest&)>;
// The answer to a request of the session's trade account (its record in the model).
using AccountHandler = std::function<Fields(const GatewayRequest&, const GatewayAccount&)>;

class GatewayRoutes {
 public:
  void add(int function, GatewayHandler handler);
  // A handler of the session's trade account for the requests `when` takes: a session whose
  // account the model does not hold is refused "-300" 请先登录 instead.
  void addForAccount(int function, GatewayGuard when, AccountHandler handler);
  // The same handler for every function of a family's table (HandlerTable).
  template <class Table>
  void add(const Table& table, const GatewayHandler& handler) {
    for (const auto& entry : table) add(entry.first, handler);
  }
  template <class Table>
  void addForAccount(const Table& table, const GatewayGuard& when, const AccountHandler& handler) {
    for (const auto& entry : table) addForAccount(entry.first, when, handler);
  }
  // The answer of the first handler of the request's number that answers it.
  Fields answer(const GatewayRequest& request) const;

 private:
  std::map<int, std::vector<GatewayHandler>> handlers_;
};

// ---- inside a family ----

// A request as a family answers it, under its own lock: the number and the parameters; a
// family's call adds the state the request is on (an account's book, desk or holdings).
struct FamilyCall {
  int function = 0;
  const Fields& params;
  std::string param(std::string_view tag) const { return paramOf(params, tag); }
};

// A family's table from function number to the member that answers it.
template <class Family, class Call>
using HandlerTable = std::map<int, Fields (Family::*)(Call&)>;

// The answer of the member the table names for the call's function ("-1" 不支持的功能号 for a
// function the family does not answer).
template <class Family, class Call>
Fields answerFromTable(Family& family, const HandlerTable<Family, Call>& table, Call& call) {
  auto it = table.find(call.function);
  if (it == table.end()) return refusalFields(call.function, "-1", "不支持的功能号");
  return (family.*(it->second))(call);
}

}  // namespace quillon::tradegateway
