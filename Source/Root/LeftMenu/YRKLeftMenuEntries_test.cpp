// The left menu's entries and addresses: which configuration is shown, how tolerant the reader
// is of server input, and the token rules: special flags keep their data bits only on https
// addresses of the configured token hosts, and the customer-service page never gets them.
#include "YRKLeftMenuEntries.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace yrk {
namespace YRKLeftMenuEntries_test {

using YRKLeftMenuEntries::guardSpecialFlags;

const std::vector<std::string> kTokenHosts{"news.quillon.test", "127.0.0.1"};

YRKLeftMenuSettings settings(std::string news = "http://127.0.0.1:8080", std::vector<std::string> hosts = kTokenHosts) {
  return {std::move(news), "http://127.0.0.1:9090", std::move(hosts)};
}

TEST(LeftMenuTokenRules, FlagsAreNarrowedToHowThePageOpensOutsideTheTokenHostsTable) {
  struct Case {
    const char* url;
    const char* expected;
  };
  const Case cases[] = {
      // Allowed: unchanged.
      {"https://news.quillon.test/x?a=1&YRKSPECIAL=32&b=2", "https://news.quillon.test/x?a=1&YRKSPECIAL=32&b=2"},
      {"HTTPS://NEWS.QUILLON.TEST/x?YRKSPECIAL=32", "HTTPS://NEWS.QUILLON.TEST/x?YRKSPECIAL=32"},
      // A token host's name in the user part, or as the start of another host: not allowed.
      {"https://news.quillon.test@evil.test/x?YRKSPECIAL=32", "https://news.quillon.test@evil.test/x"},
      {"https://news.quillon.test.evil.test/x?YRKSPECIAL=32", "https://news.quillon.test.evil.test/x"},
      // Token (0x20) only: the marker goes, the query stays well formed.
      {"http://news.quillon.test/x?a=1&YRKSPECIAL=32&b=2", "http://news.quillon.test/x?a=1&b=2"},
      {"http://127.0.0.1/vbgzlist?YRKSPECIAL=32", "http://127.0.0.1/vbgzlist"},
      {"https://evil.test/x?YRKSPECIAL=256&b=2", "https://evil.test/x?b=2"},
      // 253 = token, code, terminal id, version, device id and "new page": only "new page" stays.
      {"http://chat.test/client/embed.php?&backURL=1&YRKSPECIAL=253", "http://chat.test/client/embed.php?&backURL=1&YRKSPECIAL=1"},
      // No data bits to begin with: unchanged.
      {"http://127.0.0.1/ns_sg.html?themeStyleVs=1&YRKSPECIAL=1", "http://127.0.0.1/ns_sg.html?themeStyleVs=1&YRKSPECIAL=1"},
      // A marker without a number, and a second marker in the tail.
      {"http://evil.test/x?YRKSPECIAL=abc", "http://evil.test/x?abc"},
      {"http://evil.test/x?YRKSPECIAL=1&t=YRKSPECIAL=288", "http://evil.test/x?YRKSPECIAL=1&t="},
      // The short form: the target decides.
      {"SP+32?https://news.quillon.test/p", "SP+32?https://news.quillon.test/p"},
      {"SP+33?http://evil.test/p", "SP+1?http://evil.test/p"},
      {"SP+288?http://evil.test/p", "http://evil.test/p"},
      // No marker at all.
      {"http://evil.test/p?q=1", "http://evil.test/p?q=1"},
  };
  for (const auto& c : cases) EXPECT_EQ(guardSpecialFlags(c.url, kTokenHosts), c.expected) << c.url;
}

TEST(LeftMenuEntries, BuiltInEntriesShowWhenTheConfigurationHasNone) {
  const auto s = settings();
  for (const fnd::Value& config : {fnd::Value(), fnd::Value::array(), fnd::Value::dictionary(), fnd::Value("x"),
                                   fnd::Value::array({fnd::Value(3), fnd::Value::dictionary()})}) {
    const auto entries = YRKLeftMenuEntries::entriesFor(config, s);
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0], (YRKLeftMenuEntry{"消息", "/wap/style/tn/images/menu/xxi.png", "123", 20256}));
    EXPECT_EQ(entries[1].menuname, "新股");
    EXPECT_EQ(entries[1].callurl, "http://127.0.0.1:8080/wap/news/xgfx/ns/ns_sg.html?themeStyleVs=1&YRKSPECIAL=1");
    EXPECT_EQ(entries[1].countid, 20262);
    EXPECT_EQ(entries[2], (YRKLeftMenuEntry{"我的收藏", "/wap/style/tn/images/menu/scang.png",
                                            "yrk_browser_url&goto=0&screen=191", 20255}));
  }
}

TEST(LeftMenuEntries, DownloadedEntriesAreReadTolerantlyAndTheirLinksGuarded) {
  const fnd::Value config = fnd::Value::array({
      fnd::Value::dictionary({{"menuname", "直播"}, {"imagepath", "https://img.test/a.png"}, {"callurl", 118}, {"countid", "20105"}}),
      fnd::Value("not an entry"),
      fnd::Value::dictionary({{"imagepath", "/x.png"}}),  // neither title nor address
      fnd::Value::dictionary({{"menuname", "活动"}, {"callurl", "http://127.0.0.1/act?YRKSPECIAL=36"}}),
      fnd::Value::dictionary({{"menuname", "福利"}, {"callurl", "https://127.0.0.1/w?YRKSPECIAL=36"}, {"countid", 0}}),
  });
  const auto entries = YRKLeftMenuEntries::entriesFor(config, settings());
  ASSERT_EQ(entries.size(), 3u);
  EXPECT_EQ(entries[0], (YRKLeftMenuEntry{"直播", "https://img.test/a.png", "118", 20105}));
  EXPECT_EQ(entries[1].callurl, "http://127.0.0.1/act");  // plain HTTP: no token
  EXPECT_EQ(entries[1].countid, 0);
  EXPECT_EQ(entries[2].callurl, "https://127.0.0.1/w?YRKSPECIAL=36");  // a token host over https
}

TEST(LeftMenuEntries, TheCustomerServicePageNeverGetsDataFlags) {
  // Even when its host is a token host and the address is https.
  YRKLeftMenuSettings s = settings();
  s.customerServiceServer = "https://127.0.0.1";
  const std::string url = YRKLeftMenuEntries::customerServiceUrl(s);
  EXPECT_EQ(url, "https://127.0.0.1/client/embed.php?&backURL=1&YRKSPECIAL=1");
  s.customerServiceServer.clear();
  EXPECT_EQ(YRKLeftMenuEntries::customerServiceUrl(s), "");
}

TEST(LeftMenuEntries, IconAddresses) {
  const auto s = settings();
  EXPECT_EQ(YRKLeftMenuEntries::iconUrl("/wap/style/tn/images/menu/xxi.png", s),
            "http://127.0.0.1:8080/wap/style/tn/images/menu/xxi.png");
  EXPECT_EQ(YRKLeftMenuEntries::iconUrl("https://img.test/a.png", s), "https://img.test/a.png");
  EXPECT_EQ(YRKLeftMenuEntries::iconUrl("xxi", s), "");
  EXPECT_EQ(YRKLeftMenuEntries::iconUrl("/x.png", settings("")), "");
}

}  // namespace YRKLeftMenuEntries_test
}  // namespace yrk
