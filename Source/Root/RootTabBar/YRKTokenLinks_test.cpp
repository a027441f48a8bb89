// Token-bearing links of the tab bars: the user's token ("YRKSPECIAL=") is asked for only on an
// https address of a configured token host; the live section's pages carry what that allows.
#include <gtest/gtest.h>

#include "YRKLiveListViewController.h"
#include "YRKTokenLinks.h"
#include "testing/RootTabBarTestSupport.h"
#include "YRKAppContext.h"
#include "YRKWebSidePages.h"

namespace yrk::roottabbar_test {
namespace YRKTokenLinks_test {

namespace T = YRKTokenLinks;

const std::vector<std::string> kHosts{"live.quillon.example", "m.quillon.example"};

TEST(YRKTokenLinks, OnlyHttpsAddressesOfATokenHostMayCarryTheToken) {
  struct Case {
    const char* url;
    bool allowed;
  };
  // Each refused row would slip through a simpler check: a prefix match accepts
  // "live.quillon.example.evil.example", a suffix match accepts "evillive.quillon.example",
  // reading the host up to the "@" accepts a user name, and a plain search finds the host inside
  // "?next=". The second row shows that letter case and a port do not matter.
  const Case cases[] = {
      {"https://live.quillon.example/vbgzlist", true},
      {"HTTPS://LIVE.Quillon.Example:8443/activity?x=1", true},
      {"http://live.quillon.example/vbgzlist", false},
      {"https://evil.example/vbgzlist", false},
      {"https://live.quillon.example.evil.example/", false},
      {"https://evillive.quillon.example/", false},
      {"https://live.quillon.example@evil.example/", false},
      {"https://evil.example/?next=https://live.quillon.example/", false},
      {"ftp://live.quillon.example/", false},
      {"live.quillon.example/vbgzlist", false},
      {"", false},
  };
  for (const Case& c : cases) EXPECT_EQ(T::mayCarryToken(c.url, kHosts), c.allowed) << c.url;
  EXPECT_FALSE(T::mayCarryToken("https://live.quillon.example/", {})) << "no token host configured";
}

TEST(YRKTokenLinks, TheMarkerGoesIntoTheQueryOfAllowedAddressesOnly) {
  struct Case {
    const char* url;
    const char* expected;
  };
  // The separator depends on what the address already has: "?" without a query, "&" after "b=1",
  // nothing after a bare "?". With a fragment the marker goes before "#top", since text after the
  // "#" is not sent to the server.
  const Case cases[] = {
      {"https://live.quillon.example/vbgzlist", "https://live.quillon.example/vbgzlist?YRKSPECIAL=32"},
      {"https://live.quillon.example/a?b=1", "https://live.quillon.example/a?b=1&YRKSPECIAL=32"},
      {"https://live.quillon.example/a?", "https://live.quillon.example/a?YRKSPECIAL=32"},
      {"https://live.quillon.example/a#top", "https://live.quillon.example/a?YRKSPECIAL=32#top"},
      {"http://live.quillon.example/vbgzlist", "http://live.quillon.example/vbgzlist"},
      {"https://evil.example/activity", "https://evil.example/activity"},
  };
  for (const Case& c : cases) EXPECT_EQ(T::withSpecialFlags(c.url, 32, kHosts), c.expected) << c.url;
}

class LiveSectionLinksTest : public RootTabBarTest {
 protected:
  // Both settings live in the process-wide defaults, so they are removed here; left behind, they
  // would reach later tests, above all the one that expects no settings.
  void TearDown() override {
    fnd::UserDefaults::standard().removeObjectForKey("LiveWebServer");
    fnd::UserDefaults::standard().removeObjectForKey("TokenHosts");
    RootTabBarTest::TearDown();
  }
  // Call this before liveAddresses, which builds the root and its pages from these settings.
  void configure(const char* server, std::vector<std::string> hosts) {
    fnd::UserDefaults::standard().setObject(fnd::Value(server), "LiveWebServer");
    fnd::Value list = fnd::Value::array();
    for (auto& h : hosts) list.append(fnd::Value(h));
    fnd::UserDefaults::standard().setObject(list, "TokenHosts");
  }
  // The addresses of the live section's followed-rooms, topic and community pages.
  std::vector<std::string> liveAddresses() {
    showRoot();
    std::vector<std::string> out;
    // Tab 1 is a page class of its own with liveUrl; tabs 2 and 3 share the web page class with
    // url. A page of another type gives a null pointer here.
    out.push_back(standInOf<YRKLiveListViewController>(root->tovraRoot()->viewControllerWithIndex(1))->liveUrl());
    for (int i = 2; i <= 3; ++i)
      out.push_back(standInOf<YRKTovRaWebViewController>(root->tovraRoot()->viewControllerWithIndex(i))->url());
    return out;
  }
};

TEST_F(LiveSectionLinksTest, ATokenHostOverHttpsGetsTheTokenMarker) {
  configure("https://live.quillon.example/", {"live.quillon.example"});
  // The slash that ends the configured server is not doubled in the results. The second page stays
  // without the marker even though its host is allowed, so the marker is a matter of the page as
  // well as of the address.
  EXPECT_EQ(liveAddresses(), (std::vector<std::string>{
                                 "https://live.quillon.example/ytgzlist?YRKSPECIAL=32",
                                 "https://live.quillon.example/wap/style/msg/hitOpinion/html/index.html",
                                 "https://live.quillon.example/activity?YRKSPECIAL=32",
                             }));
}

TEST_F(LiveSectionLinksTest, AnyOtherServerOpensThePagesWithoutTheToken) {
  // One condition fails in each row: the scheme is not https, the host is not on the list, or the
  // list is empty.
  for (const auto& [server, hosts] : std::vector<std::pair<const char*, std::vector<std::string>>>{
           {"http://live.quillon.example", {"live.quillon.example"}},
           {"https://video.partner.example", {"live.quillon.example"}},
           {"https://live.quillon.example", {}},
       }) {
    SCOPED_TRACE(server);
    configure(server, hosts);
    for (const std::string& url : liveAddresses()) {
      EXPECT_EQ(url.find("YRKSPECIAL"), std::string::npos) << url;
      // rfind with position 0 can match only at the start, so this checks that the address begins
      // with the configured server.
      EXPECT_EQ(url.rfind(server, 0), 0u) << url;
    }
    // Takes this row's root off the window before the next row builds another.
    ui::setRootViewController(*window, nullptr);
  }
}

TEST_F(LiveSectionLinksTest, WithoutSettingsTheLoopbackServerIsUsedWithoutTheToken) {
  // The expected addresses are built from the configured default, so the port may change freely;
  // only the http loopback start is fixed, and plain http already rules the token out.
  const std::string server = YRKServerConfig()["LiveWebServer"].stringValue();
  ASSERT_EQ(server.rfind("http://127.0.0.1:", 0), 0u) << server;
  EXPECT_EQ(liveAddresses(), (std::vector<std::string>{
                                 server + "/ytgzlist",
                                 server + "/wap/style/msg/hitOpinion/html/index.html",
                                 server + "/activity",
                             }));
}

}  // namespace YRKTokenLinks_test
}  // namespace yrk::roottabbar_test
