// The URL session's limits: redirects only on the host asked for, bodies up to the request's cap;
// https only to servers a trusted authority vouches for.

#include "YRKURLSession.h"

#include <gtest/gtest.h>

#include <future>
#include <string>

#include "HttpTransferLimits.h"
#include "JSONFormatFunc.h"
#include "JsonHttpServer.h"
#include "LoopbackTls.h"
#include "TlsTrust.h"

namespace yrk {
namespace YRKURLSession_test {

struct Answer {
  std::optional<fnd::Bytes> data;
  std::optional<YRKURLResponse> response;
  std::optional<YRKURLError> error;
  std::string text() const { return data ? std::string(data->begin(), data->end()) : std::string(); }
};

// Runs one GET to the end (the completion runs on the session's thread).
Answer fetch(YRKURLSession& session, const std::string& url, size_t maxBodyBytes = size_t(16) << 20) {
  YRKURLRequest request;
  request.url = url;
  request.timeoutInterval = 20;
  request.maxBodyBytes = maxBodyBytes;
  std::promise<Answer> done;
  auto task = session.dataTaskWithRequest(std::move(request), [&done](std::optional<fnd::Bytes> data,
                                                                      std::optional<YRKURLResponse> response,
                                                                      std::optional<YRKURLError> error) {
    done.set_value(Answer{std::move(data), std::move(response), std::move(error)});
  });
  auto answer = done.get_future();
  task->resume();
  return answer.get();
}

TEST(YRKURLSession, RedirectsStayOnTheHostAndBodiesAreCapped) {
  quillon::peers::JsonHttpServer server;
  ASSERT_TRUE(server.start());
  server.setBody("/data", "0123456789");
  server.setRedirect("/same", server.urlFor("/data"), 307);
  server.setRedirect("/away", "http://localhost:" + std::to_string(server.port()) + "/data");
  server.setRedirect("/loop", server.urlFor("/loop"));
  auto session = YRKURLSession::create();

  Answer same = fetch(*session, server.urlFor("/same"));
  ASSERT_FALSE(same.error);
  EXPECT_EQ(same.response->statusCode, 200);
  EXPECT_EQ(same.text(), "0123456789");
  // Another host ("localhost" is not "127.0.0.1"): the redirect itself is the answer.
  Answer away = fetch(*session, server.urlFor("/away"));
  ASSERT_FALSE(away.error);
  EXPECT_EQ(away.response->statusCode, 302);
  EXPECT_EQ(server.requestCount("/data"), 1u);
  Answer loop = fetch(*session, server.urlFor("/loop"));
  EXPECT_EQ(loop.response->statusCode, 302);
  EXPECT_EQ(server.requestCount("/loop"), size_t(HttpTransferLimits::kMaxRedirects + 1));

  // Past the cap: an error, no body.
  Answer capped = fetch(*session, server.urlFor("/data"), 9);
  ASSERT_TRUE(capped.error);
  EXPECT_EQ(capped.error->code, YRKURLError::kDataLengthExceedsMaximum);
  EXPECT_FALSE(capped.data);
  EXPECT_EQ(fetch(*session, server.urlFor("/data"), 10).text(), "0123456789");
}

// A live request's tokens go over https only: a redirect from https to plain http on the same
// host is not followed (the redirect is the answer), so the plain server never sees a token.
TEST(YRKURLSession, ARedirectToPlainHttpIsNotFollowed) {
  const auto certificates = quillon::peers::LoopbackCertificates::make();
  quillon::peers::JsonHttpServer secure, plain;
  secure.useTls(quillon::peers::LoopbackTlsContext::create(certificates));
  ASSERT_TRUE(secure.start());
  ASSERT_TRUE(plain.start());
  ASSERT_TRUE(TlsTrust::trustAuthorities(certificates.authorityPem));
  plain.setBody("/ilvb/createex", R"({"Err":0})");
  secure.setRedirect("/ilvb/createex", plain.urlFor("/ilvb/createex?type=1"));
  secure.setBody("/ilvb/list", "[]");
  secure.setRedirect("/ilvb/hot", secure.urlFor("/ilvb/list"), 307);

  auto session = YRKURLSession::create();
  const auto fetchWithTokens = [&session](const std::string& url) {
    YRKURLRequest request;
    request.url = url;
    request.timeoutInterval = 20;
    request.maxBodyBytes = 1 << 20;
    request.headers = {{"X-Session-Token", "tok-demo"}, {"X-WS-Token", "ws-day-token"}};
    std::promise<Answer> done;
    auto task = session->dataTaskWithRequest(
        std::move(request), [&done](std::optional<fnd::Bytes> data, std::optional<YRKURLResponse> response,
                                    std::optional<YRKURLError> error) {
          done.set_value(Answer{std::move(data), std::move(response), std::move(error)});
        });
    auto answer = done.get_future();
    task->resume();
    return answer.get();
  };
  const Answer lowered = fetchWithTokens(secure.urlFor("/ilvb/createex?type=1"));
  ASSERT_FALSE(lowered.error) << lowered.error->message;
  EXPECT_EQ(lowered.response->statusCode, 302);
  EXPECT_EQ(plain.requestCount("/ilvb/createex"), 0u);
  for (const auto& r : plain.requests()) EXPECT_EQ(r.request.header("X-Session-Token"), "") << r.request.target;
  // Staying on https, the same host follows as before.
  const Answer kept = fetchWithTokens(secure.urlFor("/ilvb/hot"));
  ASSERT_FALSE(kept.error) << kept.error->message;
  EXPECT_EQ(kept.text(), "[]");
  ASSERT_TRUE(TlsTrust::trustAuthorities(""));
}

// A loopback HTTPS server with certificates of its own: trusted once its authority is, refused
// (a certificate error, nothing sent) before, after and with another run's authority.
TEST(YRKURLSession, HttpsTrustsTheLaunchersAuthorityOnly) {
  const auto certificates = quillon::peers::LoopbackCertificates::make();
  const auto otherRun = quillon::peers::LoopbackCertificates::make();
  quillon::peers::JsonHttpServer server;
  server.useTls(quillon::peers::LoopbackTlsContext::create(certificates));
  ASSERT_TRUE(server.start());
  server.setBody("/page", "secret");
  struct Case {
    const char* name;
    std::string authority;
    bool loads;
  };
  const Case cases[] = {{"system authorities only", "", false},
                        {"another run's authority", otherRun.authorityPem, false},
                        {"the run's authority", certificates.authorityPem, true},
                        {"trust withdrawn", "", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(TlsTrust::trustAuthorities(c.authority));
    // A session of its own: a connection verified before is not asked again.
    Answer page = fetch(*YRKURLSession::create(), server.urlFor("/page"));
    std::string error;
    const auto download = JSONFormatFunc::synGetDataFromUrl(server.urlFor("/page"), &error);
    if (c.loads) {
      ASSERT_FALSE(page.error) << page.error->message;
      EXPECT_EQ(page.text(), "secret");
      ASSERT_TRUE(download) << error;
      EXPECT_EQ(std::string(download->begin(), download->end()), "secret");
    } else {
      ASSERT_TRUE(page.error);
      EXPECT_EQ(page.error->code, YRKURLError::kServerCertificateUntrusted) << page.error->message;
      EXPECT_FALSE(page.response);
      EXPECT_FALSE(download);
    }
  }
  EXPECT_EQ(server.requestCount("/page"), 2u);
  // Text without a certificate changes nothing.
  EXPECT_FALSE(TlsTrust::trustAuthorities("not a certificate"));
  EXPECT_EQ(TlsTrust::authorities(), "");
}

// The shared session is still there while the program exits: a task of a global queue may start a
// transfer while the exit handlers and the statics' destructors run. The handler here is
// registered before the session is first made, so it runs after the session's own exit work.
TEST(YRKURLSessionDeathTest, TheSharedSessionOutlivesTheExit) {
  const std::string style = GTEST_FLAG_GET(death_test_style);
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        std::atexit([] {
          auto session = YRKURLSession::sharedSession();
          auto task = session ? session->dataTaskWithRequest(YRKURLRequest{}, nullptr) : nullptr;
          const bool made = task != nullptr;
          task.reset();
          session.reset();
          std::_Exit(made && YRKURLSession::sharedSession() ? 7 : 8);
        });
        (void)YRKURLSession::sharedSession();
        std::exit(0);
      },
      ::testing::ExitedWithCode(7), "");
  GTEST_FLAG_SET(death_test_style, style);
}

}  // namespace YRKURLSession_test
}  // namespace yrk
