/*
 * Tests of JSONFormatFunc and its forwarding helpers, from the tolerant readers through parsing
 * and writing to files and downloads. Reader cases start from a parsed literal, so parsing has to
 * work before a reader result means anything. The download cases talk to HTTP servers on the
 * loopback interface and check both the parsed reply and what the server received. Two helpers
 * carry state over a scope: one redirects the console log into a string, the other runs a
 * listening socket on its own thread, and both undo this in their destructors. The version
 * provider is shared by the whole process, so the test that sets it clears it again.
 */
#include "JSONFormatFunc.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstring>
#include <mutex>
#include <thread>

#include "CMLogMessage.h"
#include "Foundation/Bundle.h"
#include "Foundation/FileSystem.h"
#include "Foundation/Sandbox.h"
#include "Foundation/Uuid.h"
#include "HttpTransferLimits.h"
#include "JsonHttpServer.h"

namespace yrk {
namespace JSONFormatFunc_test {

using fnd::Value;

// ---- tolerant readers ----

TEST(JSONFormatFuncReaders, StrValueForKeyReadsAnythingAsText) {
  const Value dict = JSONFormatFunc::parseToDict(
      R"({"num":12,"price":10.5,"text":"SH600000","list":["a","b"],"mixed":[1,"x"],"null":null,"dict":{"a":1},"flag":true})");
  ASSERT_TRUE(dict.isDictionary());
  // A boolean reads like a number, so true gives "1". A list is joined element by element, each as
  // its own text: [1,"x"] gives "1,x".
  const std::pair<const char*, const char*> cases[] = {
      {"num", "12"}, {"price", "10.5"}, {"text", "SH600000"}, {"list", "a,b"}, {"mixed", "1,x"},
      {"null", ""},  {"dict", ""},      {"missing", ""},      {"flag", "1"},
  };
  for (const auto& [key, expected] : cases) EXPECT_EQ(JSONFormatFunc::strValueForKey(key, dict), expected) << key;
  EXPECT_EQ(JSONFormatFunc::strValueForKey("num", Value()), "") << "no dictionary reads as missing";
  // A list is present here but is no dictionary, so a lookup by key ends in the same "" as an
  // absent value.
  EXPECT_EQ(JSONFormatFunc::strValueForKey("num", Value::array({1})), "");
}

// Checks that a value of another kind reads as absent, with numeric texts as the one conversion.
// "3.5" becomes 3.5, while "12abc" is refused outright instead of giving its leading 12.
TEST(JSONFormatFuncReaders, NumbersListsAndDictionariesOnlyOfTheirKind) {
  const Value dict = JSONFormatFunc::parseToDict(
      R"({"n":7,"s":"3.5","bad":"abc","partial":"12abc","null":null,"list":[1,2],"dict":{"k":"v"}})");
  EXPECT_EQ(JSONFormatFunc::numberValueForKey("n", dict), Value(7));
  EXPECT_EQ(JSONFormatFunc::numberValueForKey("s", dict), Value(3.5));
  EXPECT_TRUE(JSONFormatFunc::numberValueForKey("bad", dict).isAbsent());
  EXPECT_TRUE(JSONFormatFunc::numberValueForKey("partial", dict).isAbsent());
  EXPECT_TRUE(JSONFormatFunc::numberValueForKey("null", dict).isAbsent());
  EXPECT_TRUE(JSONFormatFunc::numberValueForKey("list", dict).isAbsent());
  EXPECT_TRUE(JSONFormatFunc::numberValueForKey("missing", dict).isAbsent());

  Value list = JSONFormatFunc::arrayValueForKey("list", dict);
  EXPECT_EQ(list, Value::array({1, 2}));
  // Appending changes only the returned list; the one inside dict must keep its two elements.
  list.append(3);
  EXPECT_EQ(dict["list"].count(), 2u) << "a copy";
  EXPECT_TRUE(JSONFormatFunc::arrayValueForKey("dict", dict).isAbsent());

  // Unlike a list, a dictionary comes back as the very same object, so a change made through the
  // result would show in dict too.
  EXPECT_TRUE(JSONFormatFunc::dictionaryValueForKey("dict", dict).sameAs(dict["dict"]));
  EXPECT_TRUE(JSONFormatFunc::dictionaryValueForKey("list", dict).isAbsent());
  EXPECT_TRUE(JSONFormatFunc::dictionaryValueForKey("dict", Value()).isAbsent());
  EXPECT_TRUE(JSONFormatFunc::convertArray(dict).isAbsent());
  EXPECT_TRUE(JSONFormatFunc::convertDictionary(dict).sameAs(dict));
}

TEST(JSONFormatFuncReaders, FillingDictionariesThatAreWritten) {
  Value body = Value::dictionary();
  body.set("code", JSONFormatFunc::formatJsonStrData("600000"));
  body.set("count", JSONFormatFunc::formatJsonStrData(12));
  // An absent value is stored as JSON null, so the key "token" still appears in the written text.
  body.set("token", JSONFormatFunc::formatJsonStrData(Value()));
  // The whole text is compared, so spacing, key order and the quotes around "12" count. The writer
  // answers an optional, and an empty one never equals a text.
  EXPECT_EQ(JSONSerializing::toJSONString(body), R"({"code":"600000","count":"12","token":null})");
  EXPECT_EQ(JSONFormatFunc::formatJsonStrWithStr(Value()), "");
  EXPECT_EQ(JSONFormatFunc::formatJsonStrWithStr(3.5), "3.5");
}

// ---- parsing and writing ----

TEST(JSONFormatFuncParsing, TopLevelKindsAndFailures) {
  const char* listText = R"(["SH600000","SZ000001"])";
  EXPECT_TRUE(JSONFormatFunc::parseToDict(listText).isAbsent());
  EXPECT_EQ(JSONFormatFunc::parseToArray(listText).count(), 2u);
  // The byte range stops before the terminating zero, which is not part of the document.
  const fnd::Bytes listData(listText, listText + std::strlen(listText));
  EXPECT_TRUE(JSONFormatFunc::parseDataToDict(listData).isAbsent());
  EXPECT_EQ(JSONFormatFunc::parseDataToArray(listData).count(), 2u);

  std::string error;
  EXPECT_TRUE(JSONFormatFunc::jsonObjectFromString("", &error).isAbsent());
  EXPECT_FALSE(error.empty()) << "an empty text fails with an error";

  // Cleared before each failing call, so that a message left by the previous one cannot satisfy
  // the next check.
  error.clear();
  EXPECT_TRUE(JSONFormatFunc::jsonObjectFromString("{\"a\":", &error).isAbsent());
  EXPECT_FALSE(error.empty());

  // A bare value needs the fragments option.
  error.clear();
  EXPECT_TRUE(JSONFormatFunc::jsonObjectFromString("42", &error).isAbsent());
  EXPECT_FALSE(error.empty());
  EXPECT_EQ(JSONFormatFunc::jsonObjectFromStringWithOption("42", JSONFormatFunc::kReadingAllowFragments, nullptr),
            Value(42));
  EXPECT_EQ(JSONDeserializing::objectByJSONData(listData).count(), 2u);
  // The short form passes options 0, which is enough because the top level is a dictionary.
  EXPECT_EQ(JSONDeserializing::objectByJSONString("{\"a\":[1]}")["a"].count(), 1u);
}

TEST(JSONFormatFuncWriting, CompactPrettyAndUnwritable) {
  const Value dict = Value::dictionary({{"code", "SH600000"}, {"list", Value::array({1, 2})}});
  EXPECT_EQ(JSONSerializing::toJSONString(dict), R"({"code":"SH600000","list":[1,2]})");
  EXPECT_EQ(JSONFormatFunc::formatJsonStrWithDictionary(dict), R"({"code":"SH600000","list":[1,2]})");
  EXPECT_EQ(JSONFormatFunc::formatJsonStrWithArray(Value::array({"a"})), R"(["a"])");
  const auto pretty = JSONSerializing::toJSONStringWithOptions(dict, JSONFormatFunc::kWritingPrettyPrinted, nullptr);
  ASSERT_TRUE(pretty);
  EXPECT_NE(pretty->find('\n'), std::string::npos);
  // Line breaks and indentation must not change the content, so parsing the pretty text has to
  // give an equal dictionary.
  EXPECT_EQ(JSONFormatFunc::parseToDict(*pretty), dict);
  const auto data = JSONSerializing::toJSONData(Value::array({1}));
  EXPECT_EQ(data, (fnd::Bytes{'[', '1', ']'}));

  // Not writable: a plain text, a number, data inside, a missing value. No error is set.
  for (const Value& v : {Value("SH600000"), Value(12), Value::array({Value::data({1})}), Value()}) {
    // Declared inside the loop, so each value starts with an empty error. Both writers get the
    // same string, and it must still be empty after the two refusals.
    std::string error;
    EXPECT_FALSE(JSONFormatFunc::stringFromjsonObject(v, &error)) << v;
    EXPECT_FALSE(JSONFormatFunc::dataFromjsonObject(v, &error)) << v;
    EXPECT_EQ(error, "");
  }
}

// ---- files and downloads ----

// Collects the console blocks written while it lives, at the program's default threshold.
class ConsoleCapture {
 public:
  // The level is saved before it is changed, so the destructor can restore what was set before.
  // Info is needed because the messages looked for are logged at that level.
  ConsoleCapture() : savedLevel_(CMLogGetLevel()) {
    CMLogSetLevel(CMLogLevelInfo);
    CMLogSetSink([this](std::string_view block) {
      std::lock_guard lock(mutex_);
      text_ += block;
    });
  }
  // The sink holds this object's address, so it is removed before text_ and mutex_ go away.
  ~ConsoleCapture() {
    CMLogSetSink({});
    CMLogSetLevel(savedLevel_);
  }
  // Returns a copy taken under the lock, so the caller can search it while more blocks arrive.
  // Blocks accumulate; nothing resets the text between calls.
  std::string text() {
    std::lock_guard lock(mutex_);
    return text_;
  }

 private:
  int64_t savedLevel_;
  std::mutex mutex_;
  std::string text_;
};

TEST(JSONFormatFuncFiles, ReadsAFileAndLogsOnlyWhenAskedForTheError) {
  // The fresh UUID in the name keeps files from an earlier run out of the way.
  const std::string dir = fnd::Sandbox::root() + "/json-" + fnd::uuidString();
  ASSERT_TRUE(fnd::fs::createDirectories(dir));
  ASSERT_TRUE(fnd::fs::writeAtomically(dir + "/ok.json", std::string(R"({"menu":["a"]})")));
  // The byte 0xE9 opens a three-byte UTF-8 sequence, but a plain quote follows it, so the file is
  // not valid UTF-8.
  ASSERT_TRUE(fnd::fs::writeAtomically(dir + "/latin1.json", std::string("{\"a\":\"\xe9\"}")));
  EXPECT_EQ(JSONFormatFunc::jsonObjectFromFilePath(dir + "/ok.json")["menu"].count(), 1u);

  ConsoleCapture console;
  // The silent call has to come first: the capture keeps everything, so after the next call the
  // text would no longer be empty.
  EXPECT_TRUE(JSONFormatFunc::jsonObjectFromFilePath(dir + "/missing.json").isAbsent());
  EXPECT_EQ(console.text(), "") << "no error asked for: nothing logged";
  std::string error;
  EXPECT_TRUE(JSONFormatFunc::jsonObjectFromFilePath(dir + "/missing.json", &error).isAbsent());
  EXPECT_FALSE(error.empty());
  EXPECT_NE(console.text().find("[INFO]"), std::string::npos);
  EXPECT_NE(console.text().find("get file json error: "), std::string::npos);

  error.clear();
  EXPECT_TRUE(JSONFormatFunc::jsonObjectFromFilePath(dir + "/latin1.json", &error).isAbsent());
  EXPECT_FALSE(error.empty()) << "text that is not UTF-8 cannot be read";
}

// A loopback HTTP server answering every request with one fixed body; keeps the requests.
class OneShotHttpServer {
 public:
  explicit OneShotHttpServer(std::string body) : body_(std::move(body)) {
    fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system choose a free port, so tests need no fixed number.
    addr.sin_port = 0;
    ::bind(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    ::listen(fd_, 4);
    // Reads back the chosen port, which url() needs; it arrives in network byte order.
    socklen_t len = sizeof addr;
    ::getsockname(fd_, reinterpret_cast<sockaddr*>(&addr), &len);
    port_ = ntohs(addr.sin_port);
    // Started last, when the socket already listens and the members are constructed. A client that
    // connects before the thread reaches accept waits in the listen queue.
    thread_ = std::thread([this] { serveOne(); });
  }
  // The shutdown wakes a thread still blocked in accept, which happens when no client ever
  // connected. Without it the join would wait forever.
  ~OneShotHttpServer() {
    ::shutdown(fd_, SHUT_RDWR);
    ::close(fd_);
    thread_.join();
  }
  std::string url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }
  std::string request() {
    std::lock_guard lock(mutex_);
    return request_;
  }

 private:
  void serveOne() {
    // Takes a single connection, after which the thread ends. A negative result means the
    // listening socket was shut down first.
    const int c = ::accept(fd_, nullptr, nullptr);
    if (c < 0) return;
    std::string req;
    char buf[1024];
    // The header block ends with an empty line, and a GET has no body, so reading stops there. The
    // end may be split over several reads, hence the search in everything received so far.
    while (req.find("\r\n\r\n") == std::string::npos) {
      const ssize_t n = ::recv(c, buf, sizeof buf, 0);
      if (n <= 0) break;
      req.append(buf, static_cast<size_t>(n));
    }
    {
      // Stored before the answer goes out, so a test that has its reply can rely on request()
      // being filled.
      std::lock_guard lock(mutex_);
      request_ = req;
    }
    const std::string answer = "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: " +
                               std::to_string(body_.size()) + "\r\nConnection: close\r\n\r\n" + body_;
    ::send(c, answer.data(), answer.size(), MSG_NOSIGNAL);
    ::close(c);
  }

  std::string body_;
  int fd_ = -1;
  uint16_t port_ = 0;
  std::thread thread_;
  // Guards request_, which the server thread writes and the test thread reads.
  std::mutex mutex_;
  std::string request_;
};

TEST(JSONFormatFuncDownload, AGetWithTheClientHeaderGivesTheParsedBody) {
  JSONFormatFunc::setCurrentVersionProvider([] { return std::string("1.1"); });
  OneShotHttpServer server(R"({"data":[{"code":"SH600000"}]})");
  std::string error;
  const Value reply = JSONFormatFunc::jsonObjectFromUrl(server.url("/quote?codes=SH600000"), &error);
  EXPECT_EQ(error, "");
  EXPECT_EQ(reply["data"][0]["code"].str(), "SH600000");
  const std::string request = server.request();
  // The 27 characters are "GET " (4), the path with its query (21) and " H", so the query must
  // arrive unchanged and be followed by the protocol name.
  EXPECT_EQ(request.substr(0, 27), "GET /quote?codes=SH600000 H") << request;
  EXPECT_NE(request.find("\r\nhttpyrk: yrktv-ios-1.1\r\n"), std::string::npos) << request;
  // An empty function removes the provider again; the test of the bundle version depends on that
  // when both run in one process.
  JSONFormatFunc::setCurrentVersionProvider({});
}

// Redirects are followed on the host asked for only; a body past the cap fails the download.
TEST(JSONFormatFuncDownload, RedirectsStayOnTheHostAndBodiesAreCapped) {
  quillon::peers::JsonHttpServer server;
  ASSERT_TRUE(server.start());
  server.setJson("/data", Value::dictionary({{"ok", 1}}));
  server.setRedirect("/same", server.urlFor("/data"));
  // "localhost" names the same loopback peer, but another host.
  const std::string elsewhere = "http://localhost:" + std::to_string(server.port()) + "/data";
  server.setRedirect("/away", elsewhere);
  server.setRedirect("/loop", server.urlFor("/loop"), 301);
  // One byte more than the limit: 16 MiB is 16777216, so the body has 16777217 spaces.
  server.setBody("/huge", std::string(JSONFormatFunc::kMaxDownloadBytes + 1, ' '));

  EXPECT_EQ(JSONFormatFunc::jsonObjectFromUrl(server.urlFor("/same"))["ok"].intValue(), 1);
  EXPECT_EQ(server.requestCount("/data"), 1u);
  // Not followed: the redirect's own body comes back.
  EXPECT_TRUE(JSONFormatFunc::jsonObjectFromUrl(server.urlFor("/away"))["moved"].boolValue());
  // The count is still 1 from "/same", which proves that "/away" did not reach "/data" through the
  // other host name.
  EXPECT_EQ(server.requestCount("/data"), 1u);
  EXPECT_TRUE(JSONFormatFunc::jsonObjectFromUrl(server.urlFor("/loop"))["moved"].boolValue());
  // The first request plus kMaxRedirects followed ones; the redirect after that is not followed
  // and its body is the answer.
  EXPECT_EQ(server.requestCount("/loop"), size_t(HttpTransferLimits::kMaxRedirects + 1));
  std::string error;
  EXPECT_FALSE(JSONFormatFunc::synGetDataFromUrl(server.urlFor("/huge"), &error));
  EXPECT_NE(error.find("larger than"), std::string::npos) << error;
}

TEST(HttpTransferLimits, RedirectsOnlyToTheSameHostOverHttp) {
  struct Case {
    const char* from;
    const char* to;
    bool follows;
  };
  const Case cases[] = {
      {"http://a.test/x", "https://A.TEST:8443/y", true},
      {"https://a.test/x", "http://a.test/y", false},
      {"HTTPS://a.test/x", "Http://a.test/y", false},
      {"https://a.test/x", "HTTPS://a.test:8443/y", true},
      {"https://a.test/x", "https://b.test/y", false},
      {"https://a.test/x", "https://a.test.b.test/y", false},
      {"https://a.test/x", "https://a.test@b.test/y", false},
      {"https://a.test/x", "https://u@a.test/y", false},
      {"https://a.test/x", "file:///etc/passwd", false},
      {"https://a.test/x", "/relative", false},
  };
  for (const Case& c : cases) EXPECT_EQ(HttpTransferLimits::mayFollowRedirect(c.from, c.to), c.follows) << c.to;
}

TEST(JSONFormatFuncDownload, WithoutAProviderTheBundleVersionIdentifiesTheClient) {
  const std::string version = fnd::Bundle::main().objectForInfoDictionaryKey("CFBundleShortVersionString").stringValue();
  EXPECT_EQ(JSONFormatFunc::clientIdentification(), "yrktv-ios-" + version);
}

TEST(JSONFormatFuncDownload, FailuresAnswerNullAndLogWhenAskedForTheError) {
  // A port nobody listens on: bind one and close it again.
  std::string url;
  {
    // Lives only for this block: its destructor closes the port, while url keeps the address as a
    // plain text.
    OneShotHttpServer closed("");
    url = closed.url("/x");
  }
  ConsoleCapture console;
  std::string error;
  EXPECT_FALSE(JSONFormatFunc::synGetDataFromUrl(url, &error));
  EXPECT_FALSE(error.empty());
  error.clear();
  EXPECT_TRUE(JSONFormatFunc::jsonObjectFromUrl(url, &error).isAbsent());
  EXPECT_FALSE(error.empty());
  EXPECT_NE(console.text().find("get url json error: "), std::string::npos);

  EXPECT_FALSE(JSONFormatFunc::synGetDataFromUrl("ftp://127.0.0.1/x", &error)) << "only http and https";

  OneShotHttpServer empty("");
  // The transfer itself succeeds with Content-Length 0; the result is absent because an empty
  // document cannot be parsed.
  EXPECT_TRUE(JSONFormatFunc::jsonObjectFromUrl(empty.url("/empty"), nullptr).isAbsent()) << "no body";
}

}  // namespace JSONFormatFunc_test
}  // namespace yrk
