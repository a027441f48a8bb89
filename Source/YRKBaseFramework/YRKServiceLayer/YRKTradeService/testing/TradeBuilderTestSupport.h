#pragma once
// Helpers for the tests of the request builders: the parameter fields of a body, and a loopback
// round that sends a family of requests to the gateway and expects its check to pass on each.

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "TradeGatewayFunctions.h"
#include "testing/TradeGatewayTestSupport.h"

namespace yrk::test {

// The fields of a body, in order (the empty field after a common block included).
inline std::vector<std::string> bodyFields(const fnd::Value& request) {
  const fnd::Bytes raw = request["ReqNSData"].bytes();
  const std::string text(raw.begin(), raw.end());
  std::vector<std::string> out;
  size_t start = 0;
  for (size_t end; (end = text.find('\x01', start)) != std::string::npos; start = end + 1)
    out.push_back(text.substr(start, end - start));
  return out;
}

// The fields after the head ("8=YRK1.0", "21004=...") joined by "|": the parameters of a
// request built without a session.
inline std::string paramText(const fnd::Value& request) {
  const auto fields = bodyFields(request);
  std::string out;
  for (size_t i = 2; i < fields.size(); ++i) out += (i > 2 ? "|" : "") + fields[i];
  return out;
}

// One expected body of a builder.
struct BuilderCase {
  const char* what;
  fnd::Value request;
  int function;
  const char* rspClass;
  const char* params;  // paramText of a request built without a session
};

inline void expectBodies(const std::vector<BuilderCase>& cases) {
  for (const BuilderCase& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(c.request["PackageType"].intValue(), 12);
    EXPECT_EQ(c.request["kReqProID"].intValue(), c.function);
    EXPECT_EQ(c.request.stringFor("RspClass"), c.rspClass);
    EXPECT_EQ(paramText(c.request), c.params);
  }
}

// The function numbers of one family of the gateway's table.
inline std::set<int> familyFunctions(void (*add)(std::map<int, quillon::tradegateway::FunctionSpec>&)) {
  std::map<int, quillon::tradegateway::FunctionSpec> f;
  add(f);
  std::set<int> out;
  for (const auto& entry : f) out.insert(entry.first);
  return out;
}

// Sends every request (`build` runs after the login, so the requests carry its common block),
// expects the gateway's check to pass on each and the functions sent to be the family's.
inline void expectGatewayTakesEvery(TradeRoad& road, const std::function<std::vector<fnd::Value>()>& build,
                                    const std::set<int>& family) {
  std::set<int> sent;
  const size_t before = road.gateway.checks().size();
  for (const fnd::Value& request : build()) {
    sent.insert(request["kReqProID"].intValue());
    EXPECT_FALSE(road.send(request).kind.empty()) << request["kReqProID"].intValue();
  }
  const auto checks = road.gateway.checks();
  std::set<int> checked;
  for (size_t i = before; i < checks.size(); ++i) {
    const auto& c = checks[i];
    checked.insert(c.function);
    EXPECT_TRUE(c.ok()) << "function " << c.function << ": " << c.problem << "\n expected " << c.expected
                        << "\n actual   " << c.actual;
  }
  EXPECT_EQ(checked, sent);
  for (int function : family) EXPECT_TRUE(sent.count(function)) << "no builder sent " << function;
  for (int function : sent) EXPECT_TRUE(family.count(function)) << function << " is not in the family";
}

}  // namespace yrk::test
