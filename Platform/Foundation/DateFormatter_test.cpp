/*
 * Runs the formatter over tables of patterns, locales and zones, and compares the results with
 * texts and instants worked out by hand. Most formatters get an explicit locale and zone, so the
 * machine's own settings do not matter; the test of the defaults sets the process-wide ones and
 * clears them afterwards. Other tests cover round trips, refused texts, patterns that write
 * nothing, copies that share a built formatter, and use from several threads.
 */
#include "Foundation/DateFormatter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <thread>
#include <vector>

namespace DateFormatter_test {

using namespace fnd;

// 2016-07-05 09:42:30.123 in Shanghai; 2016-07-05 01:42:30.123 GMT; 2016-07-04 21:42:30.123 EDT.
constexpr double kJul5Formatted = 1467682950.123;
// 2017-12-31 10:00:00 in Shanghai, a Sunday: week-based years differ by locale.
constexpr double kDec31 = 1514685600.0;

// An unknown name falls back to GMT, so a missing zone shows up as a wrong hour in the expected
// text (8 hours off for Shanghai) rather than as a crash.
TimeZone formatterZone(const char* name) { return TimeZone::named(name).value_or(TimeZone::gmt()); }

// The New York rows check that the day moves with the zone: 01:42 GMT less 4 hours is 21:42 on 4
// July. With hh that same hour prints as 09, because the pattern has no am/pm field.
TEST(DateFormatter, PatternsZonesAndLocales) {
  struct Case {
    const char* pattern;
    const char* locale;
    const char* zone;
    double date;
    const char* expect;
  } cases[] = {
      {"yyyy-MM-dd HH:mm:ss", "zh_CN", "Asia/Shanghai", kJul5Formatted, "2016-07-05 09:42:30"},
      {"yyyy-MM-dd HH:mm:ss", "zh_CN", "America/New_York", kJul5Formatted, "2016-07-04 21:42:30"},
      {"yyyy-MM-dd HH:mm:ss", "zh_CN", "GMT+8", kJul5Formatted, "2016-07-05 09:42:30"},
      {"yyyyMMdd", "zh_CN", "Asia/Shanghai", kJul5Formatted, "20160705"},
      {"yyyy/MM/dd HH:mm:ss", "en_US", "Asia/Shanghai", kJul5Formatted, "2016/07/05 09:42:30"},
      {"yyyy'-'MM'-'dd' 'HH':'mm':'ss", "en_US", "Asia/Shanghai", kJul5Formatted, "2016-07-05 09:42:30"},
      {"MM月dd日", "zh_CN", "Asia/Shanghai", kJul5Formatted, "07月05日"},
      {"MM月dd日 HH:mm", "zh_CN", "Asia/Shanghai", kJul5Formatted, "07月05日 09:42"},
      // The second MM is the month again, not the minute.
      {"yyyyMMddHHMM", "zh_CN", "Asia/Shanghai", kJul5Formatted, "201607050907"},
      {"yyyyMMddhhmmss", "zh_CN", "America/New_York", kJul5Formatted, "20160704094230"},
      // Y is the year of the week: with Sunday-first weeks 31 December 2017 is in 2018's week 1.
      {"YYYYMMddHHmmss", "en_US", "Asia/Shanghai", kDec31, "20181231100000"},
      {"YYYYMMddHHmmss", "zh_CN", "Asia/Shanghai", kDec31, "20171231100000"},
      {"yyyy-MM-dd'T'HH:mm:ss.SSSZ", "en_US_POSIX", "Asia/Shanghai", kJul5Formatted, "2016-07-05T09:42:30.123+0800"},
      {"yyyy-MM-dd'T'HH:mm:ss.SSSZ", "en_US_POSIX", "America/New_York", kJul5Formatted, "2016-07-04T21:42:30.123-0400"},
      {"E, dd LLL yyyy HH:mm:ss zzzz", "en_US", "GMT", kJul5Formatted, "Tue, 05 Jul 2016 01:42:30 Greenwich Mean Time"},
      {"E, dd LLL yyyy HH:mm:ss z", "en_US", "GMT", kJul5Formatted, "Tue, 05 Jul 2016 01:42:30 GMT"},
      {"EEEE HH:mm", "zh_CN", "Asia/Shanghai", kJul5Formatted, "星期二 09:42"},
      {"E a h:mm", "zh_CN", "Asia/Shanghai", kJul5Formatted, "周二 上午 9:42"},
  };
  for (const Case& c : cases) {
    DateFormatter f(c.pattern, Locale(c.locale), formatterZone(c.zone));
    EXPECT_EQ(f.string(Date(c.date)), c.expect) << c.pattern << " " << c.locale << " " << c.zone;
  }
}

// The returned pattern is judged by the text it writes, not compared letter by letter. In the
// en_US row a narrow no-break space (U+202F), not a plain one, stands before AM.
TEST(DateFormatter, LocalizedPatternsOfStyles) {
  using S = DateFormatter::Style;
  struct Case {
    S date, time;
    const char* locale;
    const char* expect;  // kJul5Formatted in Shanghai with the pattern
  } cases[] = {
      {S::Short, S::Short, "en_US", "7/5/16, 9:42\u202fAM"},
      {S::Short, S::Short, "zh_CN", "2016/7/5 09:42"},
      {S::Short, S::None, "en_GB", "05/07/2016"},
      {S::None, S::Short, "de_DE", "09:42"},
      {S::Medium, S::None, "en_US", "Jul 5, 2016"},
  };
  for (const Case& c : cases) {
    const std::string pattern = DateFormatter::localizedPattern(c.date, c.time, Locale(c.locale));
    EXPECT_EQ(DateFormatter(pattern, Locale(c.locale), formatterZone("Asia/Shanghai")).string(Date(kJul5Formatted)), c.expect)
        << c.locale << " " << pattern;
  }
  EXPECT_EQ(DateFormatter::localizedPattern(S::None, S::None, Locale("en_US")), "");
}

TEST(DateFormatter, DefaultsAreTheCurrentLocaleAndLocalZone) {
  Locale::setCurrent(Locale("en_US"));
  TimeZone::setLocal(formatterZone("America/New_York"));
  DateFormatter f;
  f.setDateFormat("yyyy-MM-dd HH:mm E");
  EXPECT_EQ(f.string(Date(kJul5Formatted)), "2016-07-04 21:42 Mon");
  EXPECT_FALSE(f.isLenient());
  // The formatter has already been used with the New York zone, so this also checks that a setter
  // discards what was built. The same instant is Monday evening there and Tuesday morning in
  // Shanghai.
  f.setTimeZone(formatterZone("Asia/Shanghai"));
  EXPECT_EQ(f.string(Date(kJul5Formatted)), "2016-07-05 09:42 Tue");
  // Both settings are static and would otherwise carry over into later tests.
  TimeZone::setLocal(std::nullopt);
  Locale::setCurrent(std::nullopt);
}

TEST(DateFormatter, ParsesWhatItFormats) {
  struct Case {
    const char* pattern;
    const char* locale;
    const char* zone;
    double resolution;  // what the pattern keeps of a date
  } cases[] = {
      {"yyyy-MM-dd HH:mm:ss", "zh_CN", "Asia/Shanghai", 1},
      {"yyyy-MM-dd HH:mm:ss", "zh_CN", "America/New_York", 1},
      {"yyyyMMdd", "en_US_POSIX", "Asia/Shanghai", 86400},
      {"yyyy-MM-dd'T'HH:mm:ss.SSSZ", "en_US_POSIX", "America/New_York", 0.001},
      {"E, dd LLL yyyy HH:mm:ss zzzz", "en_US", "GMT", 1},
      {"yyyyMMddHHmmss", "zh_CN", "Asia/Shanghai", 1},
  };
  for (const Case& c : cases) {
    DateFormatter f(c.pattern, Locale(c.locale), formatterZone(c.zone));
    for (double t : {kJul5Formatted, kDec31, 951782400.5 /* 2000-02-29 */}) {
      auto back = f.date(f.string(Date(t)));
      ASSERT_TRUE(back) << c.pattern << " " << f.string(Date(t));
      // The offset is asked for at each instant because it changes over the year: New York is 4
      // hours behind GMT in July and 5 in December.
      double offset = f.timeZone().secondsFromGMT(Date(t));
      // Shifts to local time, cuts to what the pattern keeps, and shifts back. For yyyyMMdd in
      // Shanghai, 1467682950.123 + 28800 cuts to 1467676800, and less 28800 gives 1467648000,
      // local midnight of 5 July. The added 1e-3 of a step keeps a whole multiple from dropping a
      // step when the division lands just below it.
      double expect = std::floor((t + offset) / c.resolution + 1e-3) * c.resolution - offset;
      EXPECT_NEAR(back->timeIntervalSince1970(), expect, 1e-6) << c.pattern << " " << t;
    }
  }
}

TEST(DateFormatter, ParsesServerTexts) {
  DateFormatter gmt("yyyy-MM-dd", Locale("en_US"), TimeZone::gmt());
  // Fields the pattern lacks read as zero here, so the result is midnight GMT.
  EXPECT_EQ(gmt.date("2016-07-01"), Date(1467331200.0));
  DateFormatter http("E, dd LLL yyyy HH:mm:ss zzzz", Locale("en_US"), TimeZone::gmt());
  // zzzz writes "Greenwich Mean Time" but also reads the short name "GMT".
  EXPECT_EQ(http.date("Tue, 05 Jul 2016 01:42:30 GMT"), Date(1467682950.0));
  // The zone in the text wins over the formatter's.
  DateFormatter iso("yyyy-MM-dd'T'HH:mm:ss.SSSZ", Locale("en_US_POSIX"), TimeZone::gmt());
  EXPECT_EQ(iso.date("2016-07-05T09:42:30.123+0800"), Date(kJul5Formatted));
}

TEST(DateFormatter, RejectsTextsThatDoNotMatch) {
  DateFormatter f("yyyy-MM-dd HH:mm:ss", Locale("zh_CN"), formatterZone("Asia/Shanghai"));
  // The texts fail for different reasons: nothing at all, a missing time, text left over, the
  // wrong separators, a day or hour that does not exist, and a T where the pattern has a space.
  for (const char* bad : {"", "2016-07-05", "2016-07-05 09:42:30 extra", "2016/07/05 09:42:30", "2016-02-30 10:00:00",
                          "2016-07-05 25:00:00", "hello", "2016-07-05T09:42:30"}) {
    EXPECT_FALSE(f.date(bad)) << bad;
  }
  DateFormatter day("yyyyMMdd", Locale("en_US_POSIX"), TimeZone::gmt());
  EXPECT_FALSE(day.date("20160230"));
  // Seven digits cannot fill the eight that yyyyMMdd asks for.
  EXPECT_FALSE(day.date("2016070"));
  // Lenient parsing lets impossible fields carry over.
  day.setLenient(true);
  // February 2016 has 29 days, so day 30 lands one day past its end. The two strict calls above
  // had already built a formatter, which setLenient() must have dropped for this to pass.
  EXPECT_EQ(day.date("20160230"), Date(1456790400.0));  // 2016-03-01
}

TEST(DateFormatter, MalformedPatternAndNonFiniteDatesGiveNothing) {
  DateFormatter f("yyyy-jj", Locale("en_US"), TimeZone::gmt());
  // The letter j fails the trial run in build(), so no ICU formatter is kept and both directions
  // give nothing.
  EXPECT_EQ(f.string(Date(kJul5Formatted)), "");
  EXPECT_FALSE(f.date("2016-"));
  // An unterminated quote runs to the end of the pattern as literal text.
  EXPECT_EQ(DateFormatter("yyyy-'MM", Locale("en_US"), TimeZone::gmt()).string(Date(kJul5Formatted)), "2016-MM");
  DateFormatter ok("yyyy", Locale("en_US"), TimeZone::gmt());
  EXPECT_EQ(ok.string(Date(NAN)), "");
  EXPECT_EQ(ok.string(Date(INFINITY)), "");
}

TEST(DateFormatter, CopiesAreIndependent) {
  DateFormatter a("HH:mm", Locale("en_US"), formatterZone("Asia/Shanghai"));
  EXPECT_EQ(a.string(Date(kJul5Formatted)), "09:42");
  // Formatting above has built a's formatter, so b starts out sharing it. Changing b's zone must
  // leave a's output alone.
  DateFormatter b = a;
  b.setTimeZone(formatterZone("America/New_York"));
  EXPECT_EQ(a.string(Date(kJul5Formatted)), "09:42");
  EXPECT_EQ(b.string(Date(kJul5Formatted)), "21:42");
  // Assignment has to replace the built formatter along with the settings, or a would go on
  // writing Shanghai time.
  a = b;
  EXPECT_EQ(a.string(Date(kJul5Formatted)), "21:42");
  EXPECT_EQ(DateFormatter::format(Date(kJul5Formatted), "MM-dd HH:mm", Locale("en_US"), TimeZone::gmt()), "07-05 01:42");
  // Without a year field the year is 1970: 5 July is 185 days after 1 January, and 185 * 86400 =
  // 15984000.
  EXPECT_EQ(DateFormatter::parse("07-05", "MM-dd", Locale("en_US"), TimeZone::gmt()), Date(15984000.0));  // 1970
}

TEST(DateFormatter, OneFormatterServesSeveralThreads) {
  // Not used before the threads start, so the first build is contended as well.
  const DateFormatter f("yyyy-MM-dd HH:mm:ss", Locale("zh_CN"), formatterZone("Asia/Shanghai"));
  std::vector<std::thread> threads;
  // One slot per thread, read after the joins, so the counts need no lock.
  std::vector<int> wrong(4, 0);
  for (int k = 0; k < 4; ++k) {
    threads.emplace_back([&, k] {
      for (int i = 0; i < 300; ++i) {
        // Thread k starts 100 hours later than the one before and covers 300 hours, so the ranges
        // overlap while the threads mostly format different dates at the same moment.
        Date d(kJul5Formatted + 3600.0 * (i + 100 * k));
        auto back = f.date(f.string(d));
        // The pattern drops the .123, so the round trip should give the whole second.
        if (!back || std::fabs(back->timeIntervalSince1970() - std::floor(d.timeIntervalSince1970())) > 1e-6) ++wrong[k];
      }
    });
  }
  for (auto& t : threads) t.join();
  for (int w : wrong) EXPECT_EQ(w, 0);
}

}  // namespace DateFormatter_test
