// The news-server document rules: which addresses lie on the news server, and what a body makes
// of a page's document (kept, replaced, cleared).

#include "YRKNewsDocument.h"

#include <gtest/gtest.h>

#include <string>

namespace yrk {
namespace YRKNewsDocument_test_detail {

TEST(YRKNewsDocument, AddressesOnTheNewsServer) {
  struct Case {
    const char* url;
    bool on;
  };
  const std::string server = "http://News.Quillon.test";
  const Case cases[] = {
      {"http://news.quillon.test/wap/data/a.json", true},
      {"HTTP://NEWS.QUILLON.TEST/wap/data/a.json?x=1", true},
      {"http://news.quillon.test:80/a.json", true},
      {"http://news.quillon.test:8080/a.json", false},
      {"https://news.quillon.test/a.json", false},
      {"http://news.quillon.test.evil.test/a.json", false},
      {"http://evil.test/news.quillon.test/a.json", false},
      {"http://news.quillon.test@evil.test/a.json", false},
      {"http://user@news.quillon.test/a.json", false},
      {"file:///wap/data/a.json", false},
      {"/wap/data/a.json", false},
      {"", false},
  };
  for (const Case& c : cases) EXPECT_EQ(YRKNewsDocument::isOnServer(c.url, server), c.on) << c.url;
  EXPECT_FALSE(YRKNewsDocument::isOnServer("http://news.quillon.test/a.json", "")) << "no server, no address";
}

TEST(YRKNewsDocument, WhatABodyMakesOfTheDocument) {
  using Outcome = YRKNewsDocument::Result::Outcome;
  const auto object = YRKNewsDocument::parse(R"({"a": 1})");
  ASSERT_EQ(object.outcome, Outcome::Loaded);
  EXPECT_EQ(YRKNewsDocument::replacement(object, "t")->operator[]("a").intValue(), 1);

  const auto list = YRKNewsDocument::parse(R"([{"a": 2}, {"a": 3}])");
  EXPECT_EQ(YRKNewsDocument::replacement(list, "t")->operator[]("a").intValue(), 2) << "a list stands for its first";

  for (const char* body : {"<html>", "", "[]", "\"text\"", "[1]"}) {
    const auto result = YRKNewsDocument::parse(body);
    const auto replaced = YRKNewsDocument::replacement(result, "t");
    ASSERT_TRUE(replaced) << body;
    EXPECT_TRUE(replaced->isNil()) << body << ": cleared";
  }
  EXPECT_FALSE(YRKNewsDocument::replacement(YRKNewsDocument::Result{}, "t")) << "a failed download keeps";
}

}  // namespace YRKNewsDocument_test_detail
}  // namespace yrk
