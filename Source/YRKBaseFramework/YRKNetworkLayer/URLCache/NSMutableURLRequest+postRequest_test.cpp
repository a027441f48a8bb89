#include "NSMutableURLRequest+postRequest.h"

#include <gtest/gtest.h>

#include <string>

namespace yrk {
namespace NSMutableURLRequest_postRequest_test {

namespace P = NSMutableURLRequest_postRequest;

std::string text(const fnd::Bytes& bytes) { return std::string(bytes.begin(), bytes.end()); }

std::string header(const YRKURLRequest& r, const std::string& name) {
  for (const auto& [n, v] : r.headers)
    if (n == name) return v;
  return "<none>";
}

const char kImageType[] = "Content-Type:image/jpge,image/gif, image/jpeg, image/pjpeg, image/pjpeg, image/png\r\n\r\n";

TEST(PostRequest, MultipartBodiesByteForByte) {
  struct Case {
    const char* name;
    fnd::Value parms;
    std::string body;
  };
  const std::string b = "--0xKhTmLbOuNdArY";
  const Case cases[] = {
      {"texts in dictionary order, other kinds skipped",
       fnd::Value::dictionary({{"uid", "42"}, {"n", 7}, {"note", "a\r\nb"}}),
       b + "\r\nContent-Disposition: form-data; name=\"uid\"\r\n\r\n42\r\n" + b +
           "\r\nContent-Disposition: form-data; name=\"note\"\r\n\r\na\r\nb\r\n\r\n" + b + "--"},
      {"data as a picture file", fnd::Value::dictionary({{"pic", fnd::Value::data(fnd::Bytes{0x89, 'P', 0, 'G'})}}),
       b + "\r\nContent-Disposition: form-data; name=\"pic\"; filename=\"upLoadImage_pic.png\"\r\n" + kImageType +
           std::string("\x89P\0G", 4) + "\r\n\r\n" + b + "--"},
      {"a key cannot end its header", fnd::Value::dictionary({{"a\"\r\nX: y", "1"}}),
       b + "\r\nContent-Disposition: form-data; name=\"a%22%0D%0AX: y\"\r\n\r\n1\r\n\r\n" + b + "--"},
      {"a value holding the boundary gets a longer one", fnd::Value::dictionary({{"t", b + "--"}}),
       b + "-1\r\nContent-Disposition: form-data; name=\"t\"\r\n\r\n" + b + "--\r\n\r\n" + b + "-1--"},
      {"no entries", fnd::Value::dictionary(), "\r\n" + b + "--"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(text(P::dataWithParms(c.parms)), c.body);
  }
}

TEST(PostRequest, RequestsCarryMethodTypeAndLength) {
  auto form = P::postRequestWithUrl("http://127.0.0.1:1/up", fnd::Value::dictionary({{"uid", "42"}}));
  ASSERT_TRUE(form);
  EXPECT_EQ(form->method, "POST");
  EXPECT_EQ(header(*form, "Content-Type"), "multipart/form-data; boundary=0xKhTmLbOuNdArY");
  EXPECT_EQ(header(*form, "Content-Length"), std::to_string(form->body.size()));
  EXPECT_EQ(form->body, P::dataWithParms(fnd::Value::dictionary({{"uid", "42"}})));

  auto clash = P::postRequestWithUrl("http://127.0.0.1:1/up", fnd::Value::dictionary({{"t", "0xKhTmLbOuNdArY"}}));
  ASSERT_TRUE(clash);
  EXPECT_EQ(header(*clash, "Content-Type"), "multipart/form-data; boundary=0xKhTmLbOuNdArY-1");

  auto empty = P::postRequestWithUrl("http://127.0.0.1:1/up", fnd::Value::dictionary());
  ASSERT_TRUE(empty);
  EXPECT_TRUE(empty->body.empty());
  EXPECT_EQ(header(*empty, "Content-Length"), "<none>");
  EXPECT_FALSE(P::postRequestWithUrl("", fnd::Value::dictionary({{"uid", "42"}})));

  const fnd::Bytes jpeg{0xff, 0xd8, 0xff, 0xd9};
  auto raw = P::postUpLoadImageRequestWithUrl("http://127.0.0.1:1/img", jpeg);
  ASSERT_TRUE(raw);
  EXPECT_EQ(raw->method, "POST");
  EXPECT_EQ(header(*raw, "Content-Type"), "application/octet-stream");
  EXPECT_EQ(header(*raw, "Content-Length"), "4");
  EXPECT_EQ(raw->body, jpeg);
  auto none = P::postUpLoadImageRequestWithUrl("http://127.0.0.1:1/img", {});
  ASSERT_TRUE(none);
  EXPECT_TRUE(none->body.empty());
  EXPECT_EQ(header(*none, "Content-Length"), "<none>");
  EXPECT_FALSE(P::postUpLoadImageRequestWithUrl("", jpeg));
}

}  // namespace NSMutableURLRequest_postRequest_test
}  // namespace yrk
