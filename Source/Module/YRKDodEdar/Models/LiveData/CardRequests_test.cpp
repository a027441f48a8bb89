// The owner card's requests without a network: the report's address and how its answers read,
// the private-message address and its token marker, and which addresses a room may be shared as.
#include <gtest/gtest.h>

#include <string>

#include "Foundation/Json.h"
#include "Foundation/Url.h"
#include "YRKDodEdarCardRequests.h"

namespace yrk {
namespace CardRequests_test {

namespace cr = YRKDodEdarCardRequests;

// The token host stays the same whatever server is passed in, so a test can vary the scheme or the
// server's host alone and see which rule answers.
cr::Options options(std::string server) {
  cr::Options o;
  o.policy.liveServer = std::move(server);
  o.policy.tokenHosts = {"live.quillon.test"};
  o.policy.hosts = o.policy.tokenHosts;
  return o;
}

TEST(CardRequests, TheReportCarriesItsInfoEscapedAndNoToken) {
  const std::string path = cr::reportPath("anchor&02", "100002");
  EXPECT_EQ(path.rfind("/report?info=", 0), 0u);
  EXPECT_EQ(path.find("token"), std::string::npos);
  EXPECT_EQ(path.substr(path.size() - 6), "&qid=0");
  // Cuts out the value between "/report?info=" (13 characters) and "&qid=0" (6 characters).
  const std::string info = path.substr(13, path.size() - 13 - 6);
  // A bare "&" from the name "anchor&02" would end the info parameter early, so neither it nor the
  // JSON's own marks may remain.
  EXPECT_EQ(info.find_first_of("{}\"&"), std::string::npos) << info;
  const fnd::Value parsed = fnd::json::parse(fnd::percentDecode(info).value_or(""));
  EXPECT_EQ(parsed.stringFor("defendant"), "anchor&02");
  EXPECT_EQ(parsed.stringFor("roomID"), "100002");
}

TEST(CardRequests, AReportIsTakenOnlyWhenItsErrIsZeroOrAbsent) {
  struct Case {
    const char* body;
    bool taken;
  };
  // A string "0" counts as zero, but "busy" does not pass for one. An empty dictionary is taken,
  // while an array or an empty body is not, because there Err is not merely absent.
  for (const Case& c : {Case{R"({"Err": 0})", true}, Case{"{}", true}, Case{R"({"Err": "0"})", true},
                        Case{R"({"Err": 401})", false}, Case{R"({"Err": "busy"})", false}, Case{"[0]", false},
                        Case{"", false}}) {
    YRKLiveFetch::Result r;
    r.json = fnd::json::parse(std::string(c.body));
    EXPECT_EQ(cr::reportTaken(r), c.taken) << c.body;
  }
  YRKLiveFetch::Result failed;
  failed.json = fnd::Value::dictionary({{"Err", int64_t(0)}});
  // The body alone would read as taken; the transfer's error overrides it.
  failed.error = YRKLiveError{YRKLiveFetch::kErrorDomain, YRKLiveFetch::kTransferFailed, "cut"};
  EXPECT_FALSE(cr::reportTaken(failed)) << "a failed transfer is never a success";
}

TEST(CardRequests, ThePrivateMessagePageAsksForTheTokenOnlyOnATokenHost) {
  // The marker needs https as well as the token host: the same host over http gets the address
  // without it. The space in the name becomes %20.
  EXPECT_EQ(cr::privateMessageUrl("anchor 02", options("https://live.quillon.test")),
            "https://live.quillon.test/pm/sendpm?toun=anchor%2002&YRKSPECIAL=32");
  EXPECT_EQ(cr::privateMessageUrl("anchor02", options("http://live.quillon.test")),
            "http://live.quillon.test/pm/sendpm?toun=anchor02");
}

TEST(CardRequests, OnlyHttpAddressesOfTheLiveHostsAreShared) {
  const cr::Options o = options("http://127.0.0.1:8080");
  struct Case {
    const char* url;
    bool shared;
  };
  for (const Case& c : {Case{"http://127.0.0.1:8080/ilvb/owner?uname=a", true},
                        Case{"https://live.quillon.test/ilvb/owner?uname=a", true},
                        Case{"https://evil.example/ilvb/owner", false},
                        Case{"https://live.quillon.test@evil.example/", false},
                        Case{"javascript:alert(1)", false}, Case{"/ilvb/owner?uname=a", false},
                        Case{"ftp://127.0.0.1/x", false}}) {
    EXPECT_EQ(cr::isShareableUrl(c.url, o), c.shared) << c.url;
  }
}

}  // namespace CardRequests_test
}  // namespace yrk
