// The start-up prompts: the notice rule and its memory, the upgrade alert and where it sends the
// user, the rating counters with their thresholds, the rating dialog on the virtual clock, and
// dispatch answers with bad or missing fields.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "Foundation/PropertyList.h"
#include "Foundation/UserDefaults.h"
#include "UIKit/AlertView.h"
#include "UIKit/Label.h"
#include "UIKit/TextView.h"
#include "YRKAppContext.h"
#include "YRKAppStoreGrade.h"
#include "YRKStartNotice.h"
#include "testing/StartPromptsTestSupport.h"

namespace yrk {
namespace StartPrompts_test {

using test::parsedAnswer;
using test::promptAnswer;
using test::StartPromptsTest;

// ---- helpers ----

std::vector<std::string> labelTexts(const ui::View& view) {
  // Only direct subviews are read, in their order in the view, so the expected lists name the
  // title first and the body second. Text nested deeper is not found.
  std::vector<std::string> texts;
  for (const auto& sub : view.subviews()) {
    if (auto label = std::dynamic_pointer_cast<ui::Label>(sub)) texts.push_back(label->text());
    if (auto text = std::dynamic_pointer_cast<ui::TextView>(sub)) texts.push_back(text->text());
  }
  return texts;
}

// Buttons are looked up by tag, counting from 1 until a tag has no button, so a gap in the tags
// would end the list early. The same tags serve the tests for tapping: 1 is the first button, 2
// the second.
std::vector<std::string> barTitles(const CustomeAlertView& alert) {
  std::vector<std::string> titles;
  for (int64_t tag = 1; auto button = std::dynamic_pointer_cast<ui::Button>(alert.buttonBar()->viewWithTag(tag)); ++tag)
    titles.push_back(button->titleForState(ui::ControlState::Normal).value_or(""));
  return titles;
}

fnd::Value gradeFileContents(const std::string& path) { return fnd::plist::readFile(path); }

// A failed ASSERT leaves only this helper, not the test that called it, so the test runs on after
// a failed write.
void writeGradeFile(const std::string& path, const fnd::Value& dict) { ASSERT_TRUE(fnd::plist::writeFile(path, dict)); }

// ---- notice rule ----

struct NoticeCase {
  const char* what;
  int8_t tipType;
  int16_t crc;
  // When this is empty the three shown fields below are not read, and the rows fill them with 0.
  std::optional<int16_t> storedCrc;  // none: nothing shown before
  int shownYear, shownMonth, shownDay;
  int nowYear, nowMonth, nowDay;
  bool shown;
};

class NoticeRuleTest : public StartPromptsTest, public ::testing::WithParamInterface<NoticeCase> {};

TEST_P(NoticeRuleTest, DecidesFromTheRuleTheChecksumAndTheLastShownDay) {
  const NoticeCase& c = GetParam();
  YRKStartNoticeMemory memory(archiveFolder());
  if (c.storedCrc) {
    // The notice is remembered at 23 o'clock and the rule asked at 0 o'clock, so a notice of the
    // day before is only one hour old. That makes the rows depend on calendar days and not on
    // hours passed.
    setLocalTime(c.shownYear, c.shownMonth, c.shownDay, 23);
    ASSERT_TRUE(memory.remember(*c.storedCrc, fnd::Date::now()));
  }
  setLocalTime(c.nowYear, c.nowMonth, c.nowDay, 0);
  EXPECT_EQ(YRKStartNoticeRule::shouldShow(c.tipType, c.crc, memory, fnd::Date::now()), c.shown) << c.what;
}

// Rule 0 shows whatever is stored. Rule 1 looks at days and ignores the checksum: from March 9 to
// March 10 is one day and stays hidden, from March 8 it is two and shows, while a new month or
// year shows even from one day to the next. Rule 2 looks at the checksum alone, so a changed one
// shows again on the same day. Any other rule number, negative ones included, shows nothing.
INSTANTIATE_TEST_SUITE_P(
    Rules, NoticeRuleTest,
    ::testing::Values(
        NoticeCase{"0: every run, same text, same day", 0, 5, 5, 2026, 3, 10, 2026, 3, 10, true},
        NoticeCase{"1: nothing stored yet", 1, 5, std::nullopt, 0, 0, 0, 2026, 3, 10, true},
        NoticeCase{"1: shown yesterday in this month", 1, 5, 5, 2026, 3, 9, 2026, 3, 10, false},
        NoticeCase{"1: shown earlier today", 1, 5, 5, 2026, 3, 10, 2026, 3, 10, false},
        NoticeCase{"1: shown two days back", 1, 5, 5, 2026, 3, 8, 2026, 3, 10, true},
        NoticeCase{"1: shown on the last day of the month", 1, 5, 5, 2026, 1, 31, 2026, 2, 1, true},
        NoticeCase{"1: shown on the last day of the year", 1, 5, 5, 2025, 12, 31, 2026, 1, 1, true},
        NoticeCase{"1: a changed checksum alone does not bring it back", 1, 6, 5, 2026, 3, 9, 2026, 3, 10, false},
        NoticeCase{"2: checksum unchanged", 2, 77, 77, 2026, 3, 1, 2026, 3, 10, false},
        NoticeCase{"2: checksum changed", 2, 78, 77, 2026, 3, 10, 2026, 3, 10, true},
        NoticeCase{"2: nothing stored yet", 2, 77, std::nullopt, 0, 0, 0, 2026, 3, 10, true},
        NoticeCase{"2: a negative checksum is kept as 16 bits", 2, -2, -2, 2026, 3, 10, 2026, 3, 10, false},
        NoticeCase{"3: never", 3, 5, std::nullopt, 0, 0, 0, 2026, 3, 10, false},
        NoticeCase{"unknown rule: never", 9, 5, std::nullopt, 0, 0, 0, 2026, 3, 10, false},
        NoticeCase{"negative rule: never", -1, 5, std::nullopt, 0, 0, 0, 2026, 3, 10, false}));

TEST_F(StartPromptsTest, NoticeMemoryReadsDamagedOrForeignArchivesAsNothingStored) {
  std::filesystem::create_directories(archiveFolder());
  // The memory keeps one file per key, named by the key, so writing these two files by hand puts
  // damage exactly where it reads.
  std::ofstream(std::filesystem::path(archiveFolder()) / YRKStartNoticeMemory::kDateKey) << "not an archive";
  std::ofstream(std::filesystem::path(archiveFolder()) / YRKStartNoticeMemory::kCrcKey) << "\x01\x02";
  YRKStartNoticeMemory memory(archiveFolder());
  EXPECT_FALSE(memory.lastShownDate());
  EXPECT_EQ(memory.lastShownCrc(), 0);
  // Without a readable date rule 1 takes the path of a first run and shows the notice, so damage
  // here leads to a notice shown once more and not to one lost.
  EXPECT_TRUE(YRKStartNoticeRule::shouldShow(1, 5, memory, fnd::Date::now()));
}

// ---- notice alert ----

TEST_F(StartPromptsTest, NoticeShowsOnceAtSeventeenAndIsRememberedByItsChecksum) {
  answer = parsedAnswer(promptAnswer());  // rule 2, checksum 77
  setLocalTime(2026, 3, 10);
  startRun();
  // Goes in as true and comes back false only when a notice was shown; a call that holds the
  // notice back leaves it as it was.
  bool needNotify = true;
  // 17 is 0x11, the 0x01 and 0x10 of this loop together, so either bit alone is not enough.
  for (int32_t flag : {0x00, 0x01, 0x10}) prompts->evaluateStartNotice(flag, needNotify);
  EXPECT_FALSE(prompts->noticeAlert()) << "nothing before the flags read 17";
  EXPECT_TRUE(needNotify);

  prompts->evaluateStartNotice(17, needNotify);
  auto alert = prompts->noticeAlert();
  ASSERT_TRUE(alert);
  EXPECT_TRUE(alert->isVisible());
  EXPECT_EQ(alert->tag(), YrkAppStartPrompts::kNoticeAlertTag);
  EXPECT_FALSE(needNotify);
  EXPECT_EQ(labelTexts(*alert->myView()), (std::vector<std::string>{"公告", "今日系统升级维护，夜间行情可能延迟。"}));
  EXPECT_EQ(barTitles(*alert), (std::vector<std::string>{"确定"}));
  YRKStartNoticeMemory memory(archiveFolder());
  EXPECT_EQ(memory.lastShownCrc(), 77);
  // The times can be compared exactly because the clock has not moved since the notice was shown.
  EXPECT_EQ(memory.lastShownDate()->timeIntervalSince1970(), fnd::Date::now().timeIntervalSince1970());

  // A later market connection of the same run comes back with 17: no second notice.
  driver.advance(1);
  ASSERT_TRUE(driver.tap(*alert->buttonBar()->viewWithTag(1)));
  driver.advance(1);
  EXPECT_FALSE(alert->isVisible());
  prompts->evaluateStartNotice(17, needNotify);
  // The prompts go on answering the closed alert, so the same pointer, still not visible, is what
  // proves that no second one was made.
  EXPECT_EQ(prompts->noticeAlert(), alert) << "no second alert";
  EXPECT_FALSE(alert->isVisible());
  // Gives up the test's own hold on the first run's alert before the next run begins.
  alert.reset();

  // Next run, same notice: held back. A new notice (new checksum): shown and remembered.
  startRun();
  // Set again because the first run's notice turned it false; otherwise the check below that a
  // held-back notice leaves it true would mean nothing.
  needNotify = true;
  prompts->evaluateStartNotice(17, needNotify);
  EXPECT_FALSE(prompts->noticeAlert());
  EXPECT_TRUE(needNotify);
  auto changed = promptAnswer();
  changed.crc = 78;
  answer = parsedAnswer(changed);
  // Still the same run: the once-per-run limit counts only notices that were shown, so one held
  // back does not use it up. Checksum 78 against the stored 77 then lets the new notice through.
  prompts->evaluateStartNotice(17, needNotify);
  EXPECT_TRUE(prompts->noticeAlert());
  EXPECT_EQ(YRKStartNoticeMemory(archiveFolder()).lastShownCrc(), 78);
}

TEST_F(StartPromptsTest, DailyNoticeComesBackOnTheSecondDayAndRuleZeroOnEveryRun) {
  auto daily = promptAnswer();
  daily.tipType = 1;
  answer = parsedAnswer(daily);
  const struct {
    int day;
    bool shown;
  } runs[] = {{10, true}, {10, false}, {11, false}, {12, true}};
  // The day is counted from the last notice shown, not from the last run. The run on the 11th
  // shows nothing and leaves the 10th stored, so the 12th is two days on and shows; had the 11th
  // been stored, the 12th would be one day on and stay hidden.
  for (const auto& run : runs) {
    SCOPED_TRACE(run.day);
    setLocalTime(2026, 3, run.day);
    startRun();
    bool needNotify = true;
    prompts->evaluateStartNotice(17, needNotify);
    EXPECT_EQ(bool(prompts->noticeAlert()), run.shown);
  }

  auto always = promptAnswer();
  always.tipType = 0;
  answer = parsedAnswer(always);
  // Both runs fall on the same day with the same text and checksum, which rules 1 and 2 would hold
  // back the second time.
  for (int run = 0; run < 2; ++run) {
    startRun();
    bool needNotify = true;
    prompts->evaluateStartNotice(17, needNotify);
    EXPECT_TRUE(prompts->noticeAlert()) << "run " << run;
  }
}

// ---- upgrade alert ----

struct UpgradeCase {
  const char* what;
  bool isAlertUpdate;
  bool isForceUpdate;
  const char* updateNotice;
  bool shown;
};

class UpgradeAlertTest : public StartPromptsTest, public ::testing::WithParamInterface<UpgradeCase> {};

TEST_P(UpgradeAlertTest, ShowsForAnAlertedUpgradeWithText) {
  const UpgradeCase& c = GetParam();
  auto a = promptAnswer();
  a.isAlertUpdate = c.isAlertUpdate;
  a.isForceUpdate = c.isForceUpdate;
  a.updateNotice = c.updateNotice;
  answer = parsedAnswer(a);
  startRun();
  prompts->checkUpgradeVersion();
  auto alert = prompts->upgradeAlert();
  // Stops the test on a mismatch, so the checks of tag, texts and buttons below run only on an
  // alert that was expected.
  ASSERT_EQ(bool(alert), c.shown) << c.what;
  // Showing the upgrade alert starts the rating counts afresh; not showing it touches nothing.
  EXPECT_EQ(std::filesystem::exists(gradeFile()), c.shown);
  if (!alert) return;
  EXPECT_EQ(alert->tag(), YrkAppStartPrompts::kUpgradeAlertTag);
  EXPECT_EQ(labelTexts(*alert->myView()), (std::vector<std::string>{"升级提示", c.updateNotice}));
  EXPECT_EQ(barTitles(*alert), (std::vector<std::string>{"下次提示", "立马升级"})) << "a forced upgrade may be put off too";
}

// Two things decide: isAlertUpdate must be set and the text must not be empty. isForceUpdate has
// no part in it; a forced upgrade that is not to be alerted shows nothing, and an alerted one gets
// the same two buttons as an optional one.
INSTANTIATE_TEST_SUITE_P(Answers, UpgradeAlertTest,
                         ::testing::Values(UpgradeCase{"optional upgrade", true, false, "新版本 5.2", true},
                                           UpgradeCase{"forced upgrade", true, true, "新版本 5.2", true},
                                           UpgradeCase{"forced but not to be alerted", false, true, "新版本 5.2", false},
                                           UpgradeCase{"alerted without text", true, false, "", false},
                                           UpgradeCase{"neither", false, false, "新版本 5.2", false}));

TEST_F(StartPromptsTest, UpgradeButtonsOpenOnlyAWebOrStoreDownloadAddressThroughThePlatform) {
  const struct {
    const char* address;
    bool opened;
  } cases[] = {{"https://127.0.0.1/download/quillon", true},
               {"http://127.0.0.1/download", true},
               {"javascript:alert(1)", false},
               {"file:///etc/passwd", false},
               {"quillon://trade?YRKSPECIAL=253", false},
               {"", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.address);
    auto a = promptAnswer();
    a.isAlertUpdate = true;
    a.downloadAddrs = c.address;
    answer = parsedAnswer(a);
    startRun();
    // The recorder serves all rows, so what an earlier row left is cleared before this row's
    // checks.
    services->calls.clear();
    // The list of opened addresses grows over the rows, so each row compares its length with the
    // length before it instead of expecting an empty list.
    const size_t before = openedURLs().size();

    // "下次提示" only closes.
    prompts->checkUpgradeVersion();
    driver.advance(1);
    ASSERT_TRUE(driver.tap(*prompts->upgradeAlert()->buttonBar()->viewWithTag(1)));
    driver.advance(1);
    EXPECT_TRUE(services->calls.empty());

    // "立马升级" hands the address to the platform's opener, which takes web addresses only.
    prompts->checkUpgradeVersion();
    // The second check in the same run brings an alert again, unlike the start notice, which comes
    // at most once per run. The alert is held here so that it can still be asked whether it closed
    // after the tap.
    auto alert = prompts->upgradeAlert();
    driver.advance(1);
    ASSERT_TRUE(driver.tap(*alert->buttonBar()->viewWithTag(2)));
    driver.advance(1);
    EXPECT_FALSE(alert->isVisible());
    const auto opened = openedURLs();
    EXPECT_EQ(opened.size() - before, c.opened ? 1u : 0u);
    if (c.opened) {
      EXPECT_EQ(opened.back(), c.address);
    }
  }
}

// ---- dispatch answers with bad or missing fields ----

TEST_F(StartPromptsTest, MissingOrForeignDispatchAnswersShowNothing) {
  startRun();
  bool needNotify = true;
  // The prompts ask for the answer at each call and keep no copy from the start of the run, so
  // replacing it between calls takes effect at once.
  answer = nullptr;
  prompts->evaluateStartNotice(17, needNotify);
  prompts->checkUpgradeVersion();
  // The object is not null but is of another type, so it has none of the fields the prompts look
  // for; it must count as no answer.
  answer = std::make_shared<YRKStartNoticeValue>(fnd::Value("公告"));  // some other object
  prompts->evaluateStartNotice(17, needNotify);
  prompts->checkUpgradeVersion();
  EXPECT_FALSE(prompts->noticeAlert());
  EXPECT_FALSE(prompts->upgradeAlert());
  EXPECT_TRUE(needNotify);
  EXPECT_FALSE(std::filesystem::exists(gradeFile()));
}

TEST_F(StartPromptsTest, AnswersCutShortReadTheMissingFieldsAsEmpty) {
  auto full = promptAnswer();
  full.tipType = 2;
  full.isAlertUpdate = true;
  // The rows below cut this encoded body at byte positions worked out from its texts, so the
  // positions follow by themselves when a text in the sample answer changes.
  const fnd::Bytes body = quillon::peers::encodeDispatchAnswerBody(full);
  // Where a field begins in the body: its text's bytes less the 2-byte length before them.
  auto fieldStart = [&](const std::string& text) {
    // The body holds unsigned bytes and the text plain chars, which may be signed. Without the
    // cast the bytes of Chinese characters, all 0x80 or above, could compare as unequal. The
    // search stops at the first match, so the text must not occur earlier in the body.
    auto at = std::search(body.begin(), body.end(), text.begin(), text.end(),
                          [](uint8_t b, char c) { return b == static_cast<uint8_t>(c); });
    EXPECT_NE(at, body.end());
    return static_cast<size_t>(at - body.begin()) - 2;
  };
  const size_t noticeAt = fieldStart(full.noticeText);
  const size_t updateNoticeAt = fieldStart(full.updateNotice);
  // size() counts bytes and not characters, which is what the body's positions need; the 2 is the
  // length in front of the text.
  const size_t afterUpdateNotice = updateNoticeAt + 2 + full.updateNotice.size();
  // Fields are read in order, so a cut loses everything after it. Cutting at noticeAt + 5 leaves
  // the 2-byte length and 3 bytes of text, and the notice reads as empty, not as a shortened text.
  // The checksum takes the 2 bytes after the upgrade text and the rule byte comes later still, so
  // every row but the last that shows a notice does so by rule 0.
  const struct {
    const char* what;
    size_t bytes;
    bool notice, upgrade;
  } cases[] = {
      {"empty body", 0, false, false},
      {"ends before the notice", noticeAt, false, false},
      {"ends inside the notice text", noticeAt + 5, false, false},
      // The rule byte is missing: it reads 0, the notice of every run.
      {"ends after the notice", noticeAt + 2 + full.noticeText.size(), true, false},
      {"ends before the upgrade text", updateNoticeAt, true, false},
      {"ends after the upgrade text", afterUpdateNotice, true, true},
      {"ends after the checksum: rule 0", afterUpdateNotice + 2, true, true},
      {"whole", body.size(), true, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The sample checksum is the same in each row, so a notice remembered by one row could keep
    // the last row's rule 2 from showing its own.
    std::filesystem::remove_all(folder);
    answer = parsedAnswer(full, c.bytes);
    startRun();
    bool needNotify = true;
    prompts->evaluateStartNotice(17, needNotify);
    prompts->checkUpgradeVersion();
    EXPECT_EQ(bool(prompts->noticeAlert()), c.notice);
    EXPECT_EQ(bool(prompts->upgradeAlert()), c.upgrade);
  }
}

// ---- alert layout ----

TEST_F(StartPromptsTest, AlertLayoutFollowsTheSystemVersionAndKeepsTheTextClearOfTheButtons) {
  const std::string shortText = std::string(40, 'x') + "\n" + std::string(40, 'y');
  std::string longText;
  for (int i = 0; i < 30; ++i) longText += "第" + std::to_string(i + 1) + "条：行情服务升级说明。\n";
  // The text is a reference to one of the two strings above, which outlive the table. Version "7"
  // without a minor number belongs with 7.0, and 6.1.3 gets the older layout for both texts:
  // capped, but neither sized to the text nor scrollable.
  const struct {
    const char* version;
    const std::string& text;
    bool sizedToText;  // the body as high as its text (else capped, older systems)
    bool cut;          // the body cut above the bar and scrollable
  } cases[] = {{"10.3", shortText, true, false},
               {"7.0", shortText, true, false},
               {"7", shortText, true, false},
               {"6.1.3", shortText, false, false},
               {"10.3", longText, false, true},
               {"6.1.3", longText, false, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.version) + (c.cut ? " long" : " short"));
    auto profile = fnd::Device::current().profile();
    profile.systemVersion = c.version;
    fnd::Device::current().setProfile(profile);
    auto a = promptAnswer();
    a.noticeText = c.text;
    answer = parsedAnswer(a);
    // Each row shows a notice with the same checksum under rule 2, so without this the second row
    // would find it remembered and get no alert.
    std::filesystem::remove_all(archiveFolder());
    startRun();
    bool needNotify = true;
    prompts->evaluateStartNotice(17, needNotify);
    auto alert = prompts->noticeAlert();
    ASSERT_TRUE(alert);
    const double w = alert->myView()->bounds().width();
    const double panelHeight = alert->myView()->bounds().height();
    std::shared_ptr<ui::TextView> body;
    for (const auto& sub : alert->myView()->subviews())
      if (auto t = std::dynamic_pointer_cast<ui::TextView>(sub)) body = t;
    ASSERT_TRUE(body);
    const gfx::Rect f = body->frame();
    EXPECT_EQ(f.x(), 10);
    EXPECT_EQ(f.y(), 50);
    EXPECT_EQ(f.width(), w - 20);
    EXPECT_FALSE(body->isEditable());
    if (c.sizedToText) {
      // The width is the body's own and the height is left open as 0, so the answer is the height
      // the text needs when wrapped at that width.
      EXPECT_EQ(f.height(), body->sizeThatFits({w - 20, 0}).height);
    }
    if (!c.sizedToText && !c.cut) {
      EXPECT_LE(f.height(), 180) << "older systems cap the text at 160 points plus 20";
    }
    // A cut text must take touches, or its end could not be reached; a text that is not cut takes
    // none.
    EXPECT_EQ(body->isUserInteractionEnabled(), c.cut) << "only a cut text may be scrolled";
    EXPECT_LE(f.maxY() + CustomeAlertView::kBarHeight, panelHeight) << "the text ends above the button bar";
    EXPECT_GE(panelHeight, CustomeAlertView::kPanelMinHeight);
    EXPECT_LE(panelHeight, CustomeAlertView::kPanelMaxHeight);
    // Closes this row's alert so that it does not stay up under the next row's.
    alert->dismissWithIndex(1);
  }
}

// ---- rating counters ----

fnd::Value dict(std::initializer_list<std::pair<const char*, fnd::Value>> entries) {
  fnd::Value d = fnd::Value::dictionary();
  for (const auto& [k, v] : entries) d.set(k, v);
  return d;
}

struct GradeCase {
  const char* what;
  std::optional<fnd::Value> file;  // none: no file
  const char* event;
  bool dialog;
  // What the file should hold after loading, counting one event and saving. They are texts because
  // the counters are stored as texts.
  const char *starts, *foreground, *show, *first;
};

TEST_F(StartPromptsTest, RatingCountersFollowTheirThresholds) {
  // A start adds one and then compares: 19 + 1 = 20 reaches the first limit, so the dialog is due,
  // the count goes to 0 and FirstShowMark to 0. With that mark at 0 the limit is 100, so 20 passes
  // quietly and 99 + 1 brings the dialog. With ShowGradeMark 0 nothing is counted and 99 stays 99.
  // "Update" does not add: it sets the starts to 1, the foreground count to 0 and both marks to 1.
  // A missing count reads 0 and a missing mark reads as on.
  const GradeCase cases[] = {
      {"first start ever", std::nullopt, "Start", false, "1", "0", "1", "1"},
      {"upgrade notice before any start", std::nullopt, "Update", false, "1", "0", "1", "1"},
      {"counting up", dict({{"AppStartTimes", "5"}, {"AppToForegroundTimes", "3"}, {"ShowGradeMark", "1"}, {"FirstShowMark", "1"}}), "Start", false, "6", "3", "1", "1"},
      {"19th start", dict({{"AppStartTimes", "18"}, {"ShowGradeMark", "1"}, {"FirstShowMark", "1"}}), "Start", false, "19", "0", "1", "1"},
      {"20th start: the first dialog", dict({{"AppStartTimes", "19"}, {"AppToForegroundTimes", "4"}, {"ShowGradeMark", "1"}, {"FirstShowMark", "1"}}), "Start", true, "0", "4", "1", "0"},
      {"after the first dialog", dict({{"AppStartTimes", "19"}, {"ShowGradeMark", "1"}, {"FirstShowMark", "0"}}), "Start", false, "20", "0", "1", "0"},
      {"100th start after it", dict({{"AppStartTimes", "99"}, {"ShowGradeMark", "1"}, {"FirstShowMark", "0"}}), "Start", true, "0", "0", "1", "0"},
      {"turned off", dict({{"AppStartTimes", "99"}, {"AppToForegroundTimes", "2"}, {"ShowGradeMark", "0"}, {"FirstShowMark", "0"}}), "Start", false, "99", "2", "0", "0"},
      {"upgrade turns them on again", dict({{"AppStartTimes", "42"}, {"AppToForegroundTimes", "2"}, {"ShowGradeMark", "0"}, {"FirstShowMark", "0"}}), "Update", false, "1", "0", "1", "1"},
      {"other events count nothing", dict({{"AppStartTimes", "7"}, {"ShowGradeMark", "1"}, {"FirstShowMark", "1"}}), "Foreground", false, "7", "0", "1", "1"},
      {"numbers where texts belong", dict({{"AppStartTimes", int64_t(19)}, {"ShowGradeMark", int64_t(1)}, {"FirstShowMark", int64_t(1)}}), "Start", true, "0", "0", "1", "0"},
      {"junk counts read 0, junk marks as on", dict({{"AppStartTimes", fnd::Value::array()}, {"ShowGradeMark", fnd::Value::dictionary()}}), "Start", false, "1", "0", "1", "1"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Removes the row before's file, so a row without a file of its own really begins with none.
    std::filesystem::remove(gradeFile());
    if (c.file) writeGradeFile(gradeFile(), *c.file);
    YRKAppStoreGrade grade(gradeFile());
    grade.load();
    EXPECT_EQ(grade.countEvent(c.event), c.dialog);
    ASSERT_TRUE(grade.save());
    const fnd::Value saved = gradeFileContents(gradeFile());
    EXPECT_EQ(saved["AppStartTimes"].stringValue(), c.starts);
    EXPECT_EQ(saved["AppToForegroundTimes"].stringValue(), c.foreground);
    // The marks are compared as text only where the file holds text; the rows with numbers or junk
    // may leave another kind of value there. The fresh load below checks for every row how the
    // marks are read.
    if (saved["ShowGradeMark"].isString()) {
      EXPECT_EQ(saved["ShowGradeMark"].stringValue(), c.show);
    }
    if (saved["FirstShowMark"].isString()) {
      EXPECT_EQ(saved["FirstShowMark"].stringValue(), c.first);
    }
    YRKAppStoreGrade reread(gradeFile());
    reread.load();
    EXPECT_EQ(reread.gradeDialogsOn(), std::string(c.show) == "1");
    EXPECT_EQ(reread.firstDialogDue(), std::string(c.first) == "1");
  }
}

TEST_F(StartPromptsTest, RatingDialogComesOnThe20thStartThenEvery100th) {
  std::vector<int> dialogStarts;
  // Each start loads the file, counts and saves, as separate runs of the program would, so the
  // count must survive through the file alone. The first dialog comes at 20, the count restarts at
  // 0, and 100 more starts give 120 and then 220; 240 starts end before the next one at 320.
  for (int start = 1; start <= 240; ++start) {
    YRKAppStoreGrade grade(gradeFile());
    grade.load();
    if (grade.countEvent("Start")) dialogStarts.push_back(start);
    ASSERT_TRUE(grade.save());
  }
  EXPECT_EQ(dialogStarts, (std::vector<int>{20, 120, 220}));
}

TEST_F(StartPromptsTest, DamagedCounterFileIsMovedAsideAndCountingStartsAfresh) {
  { std::ofstream(gradeFile()) << "<plist><dict><key>AppStartTimes"; }
  YRKAppStoreGrade grade(gradeFile());
  grade.load();
  // A damaged file counts as no file at all, so the start below is the first and is saved as "1".
  EXPECT_FALSE(grade.present());
  EXPECT_FALSE(grade.countEvent("Start"));
  ASSERT_TRUE(grade.save());
  EXPECT_EQ(gradeFileContents(gradeFile())["AppStartTimes"].stringValue(), "1");
  // The damaged bytes must be found unchanged under the added suffix, since the save above has
  // already written a new file under the old name.
  std::ifstream aside(gradeFile() + YRKAppStoreGrade::kDamagedSuffix);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(aside), {}), "<plist><dict><key>AppStartTimes");
}

TEST_F(StartPromptsTest, UnwritableCounterFileLosesOnlyThatCount) {
  { std::ofstream(folder / "blocker") << "a file where the folder should be"; }
  // The parent of this path is a plain file, so no folder can be made there. Counting still works
  // in memory and only save reports the failure.
  gradePath = (folder / "blocker" / "AppStoreGrade.plist").string();
  YRKAppStoreGrade grade(gradePath);
  grade.load();
  EXPECT_FALSE(grade.countEvent("Start"));
  EXPECT_FALSE(grade.save());

  // A folder in the file's place is no counter file, and is left where it is.
  gradePath = (folder / "AppStoreGrade.plist").string();
  std::filesystem::create_directories(gradePath);
  startRun();
  prompts->appStoreGradeWithType("Start");
  // One second more than the 30 the dialog waits, so a dialog that was due would be up by now.
  driver.advance(31);
  EXPECT_FALSE(dialogShown());
  EXPECT_TRUE(std::filesystem::is_directory(gradePath));
}

// ---- rating dialog ----

class RatingDialogTest : public StartPromptsTest {
 protected:
  void SetUp() override {
    // The base comes first because it prepares the folder the counter file is written to. 19
    // stored starts make the next one the 20th, with the first dialog still due.
    StartPromptsTest::SetUp();
    writeGradeFile(gradeFile(), dict({{"AppStartTimes", "19"},
                                      {"AppToForegroundTimes", "3"},
                                      {"ShowGradeMark", "1"},
                                      {"FirstShowMark", "1"}}));
    fnd::UserDefaults::standard().setObject(fnd::Value("https://127.0.0.1/store/quillon"), "AppStoreUrl");
  }
  void TearDown() override {
    // The store address is in the process-wide defaults and would otherwise stay for later tests.
    fnd::UserDefaults::standard().removeObjectForKey("AppStoreUrl");
    StartPromptsTest::TearDown();
  }
  // The 20th start, then the 30 seconds until the dialog.
  std::shared_ptr<ui::AlertView> dialogAfterTheTwentiethStart() {
    startRun();
    prompts->appStoreGradeWithType("Start");
    // The reset is saved when the dialog is planned, not when it appears, so a program that ends
    // within the 30 seconds starts its next run from 0.
    EXPECT_EQ(gradeFileContents(gradeFile())["AppStartTimes"].stringValue(), "0") << "the count restarts at once";
    driver.advance(29.5);
    EXPECT_FALSE(dialogShown()) << "not before 30 seconds";
    driver.advance(1);
    // Null when no dialog came, so each caller asserts the result before going on.
    return prompts->gradeDialog();
  }
};

TEST_F(RatingDialogTest, ComesThirtySecondsAfterTheTwentiethStart) {
  auto dialog = dialogAfterTheTwentiethStart();
  ASSERT_TRUE(dialog);
  EXPECT_TRUE(dialog->isVisible());
  EXPECT_EQ(dialog->title(), "给我好评");
  EXPECT_EQ(dialog->message(), "云澄的成长离不开您的支持，五星好评鼓励我们！");
  EXPECT_EQ(dialog->cancelButtonIndex(), 0);
  ASSERT_EQ(dialog->numberOfButtons(), 3);
  EXPECT_EQ(dialog->buttonTitleAtIndex(0), "马上评论");
  EXPECT_EQ(dialog->buttonTitleAtIndex(1), "我要吐槽");
  EXPECT_EQ(dialog->buttonTitleAtIndex(2), "下次再说");
}

TEST_F(RatingDialogTest, RateNowOpensTheStorePageAndStopsTheDialogsUntilAnUpgradeNotice) {
  ASSERT_TRUE(dialogAfterTheTwentiethStart());
  ASSERT_TRUE(driver.answerAlert("马上评论"));
  driver.runUntilIdle();
  EXPECT_EQ(services->calls, (std::vector<std::string>{"store"}));
  EXPECT_EQ(openedURLs(), (std::vector<std::string>{"https://127.0.0.1/store/quillon"}));
  // This mark is what keeps the dialogs away: with it at "0" the starts below are not counted at
  // all, though 250 would pass both limits of 20 and 100.
  EXPECT_EQ(gradeFileContents(gradeFile())["ShowGradeMark"].stringValue(), "0");

  // Hundreds of starts later: no dialog.
  for (int start = 0; start < 250; ++start) prompts->appStoreGradeWithType("Start");
  driver.advance(60);
  EXPECT_FALSE(dialogShown());

  // An upgrade notice turns them on again; the first comes 20 starts later.
  auto a = promptAnswer();
  a.isAlertUpdate = true;
  answer = parsedAnswer(a);
  prompts->checkUpgradeVersion();
  int starts = 1;  // the upgrade counts as the first
  // The upgrade notice leaves the count at 1, and each pass adds a start and waits out the 30
  // seconds. The 19th pass makes 1 + 19 = 20 and shows the dialog, and the step after it brings
  // the variable to 20. The bound of 25 only ends the loop if no dialog comes.
  for (; starts < 25 && !dialogShown(); ++starts) {
    prompts->appStoreGradeWithType("Start");
    driver.advance(31);
  }
  EXPECT_TRUE(dialogShown());
  EXPECT_EQ(starts, 20);
}

TEST_F(RatingDialogTest, FeedbackOpensTheChatPageWithoutTokenFlags) {
  ASSERT_TRUE(dialogAfterTheTwentiethStart());
  // Taken after the 20th start has been saved, so the comparison at the end shows that choosing
  // feedback changes neither the counts nor the marks.
  const fnd::Value before = gradeFileContents(gradeFile());
  ASSERT_TRUE(driver.answerAlert("我要吐槽"));
  driver.runUntilIdle();
  EXPECT_EQ(services->calls,
            (std::vector<std::string>{"browser http://127.0.0.1:8080/client/embed.php?&backURL=1&YRKSPECIAL=1"}));
  EXPECT_EQ(gradeFileContents(gradeFile()), before);
}

TEST_F(RatingDialogTest, LaterResetsBothCountsFromTheCountersAsTheDialogFoundThem) {
  ASSERT_TRUE(dialogAfterTheTwentiethStart());
  // Counted after the dialog was built: the button writes the dictionary it was built with.
  writeGradeFile(gradeFile(), dict({{"AppStartTimes", "7"}, {"AppToForegroundTimes", "7"}, {"Other", "kept"}}));
  ASSERT_TRUE(driver.answerAlert("下次再说"));
  driver.runUntilIdle();
  // The button replaces the whole file and does not merge. FirstShowMark "0", which the 20th start
  // set, is back although the rewritten file lacked it, and the "Other" entry is gone.
  const fnd::Value saved = gradeFileContents(gradeFile());
  EXPECT_EQ(saved["AppStartTimes"].stringValue(), "0");
  EXPECT_EQ(saved["AppToForegroundTimes"].stringValue(), "0");
  EXPECT_EQ(saved["FirstShowMark"].stringValue(), "0");
  EXPECT_TRUE(saved["Other"].isNil());
  EXPECT_TRUE(services->calls.empty());
}

TEST_F(RatingDialogTest, FeedbackServerThatIsNoWebAddressOpensNothing) {
  // The first two have a scheme other than a web one, and the third is a bare address with no
  // scheme; all three must give an empty feedback address.
  for (const char* server : {"javascript:alert(1)", "file:///tmp", "127.0.0.1"}) {
    SCOPED_TRACE(server);
    writeGradeFile(gradeFile(), dict({{"AppStartTimes", "19"}, {"ShowGradeMark", "1"}, {"FirstShowMark", "1"}}));
    startRun(server);
    EXPECT_EQ(prompts->feedbackUrl(), "");
    // Shows the dialog directly, without counting a start and without the 30 seconds, so no time
    // is advanced here.
    prompts->goAppStore();
    ASSERT_TRUE(driver.answerAlert("我要吐槽"));
    driver.runUntilIdle();
    EXPECT_TRUE(services->calls.empty());
  }
}

TEST_F(RatingDialogTest, NoDialogWhenThePromptsAreGoneBeforeItsTime) {
  startRun();
  prompts->appStoreGradeWithType("Start");
  // A weak pointer, so that the test does not keep the prompts alive. It must be empty right after
  // the reset although the dialog is still waiting: the wait may not own the prompts.
  std::weak_ptr<YrkAppStartPrompts> gone = prompts;
  prompts.reset();
  EXPECT_FALSE(gone.lock());
  driver.advance(31);
  EXPECT_FALSE(driver.isAlertShown());
}

TEST_F(StartPromptsTest, DefaultsReadTheApplicationContextsAnswerAndKeepTheirFilesInDocuments) {
  // Created without options, the prompts take their answer from the shared context, so it is set
  // before the first call and cleared again at the end for the tests that follow.
  YRKAppContext::sharedInstance().setSchdInfo(parsedAnswer(promptAnswer()));
  auto defaults = YrkAppStartPrompts::create();
  bool needNotify = true;
  defaults->evaluateStartNotice(17, needNotify);
  EXPECT_TRUE(defaults->noticeAlert());
  defaults->appStoreGradeWithType("Start");
  const std::filesystem::path documents = fnd::Sandbox::documents();
  EXPECT_TRUE(std::filesystem::exists(documents / "AppStoreGrade.plist"));
  EXPECT_TRUE(std::filesystem::exists(documents / "KeyedArchiver" / "noticeTextCrc"));
  EXPECT_TRUE(std::filesystem::exists(documents / "KeyedArchiver" / "noticeTextDate"));
  YRKAppContext::sharedInstance().setSchdInfo(nullptr);
  defaults->noticeAlert()->dismissWithIndex(1);
}

TEST(StartPromptsSettings, FeedbackServerComesFromTheCustomerServiceSetting) {
  auto& defaults = fnd::UserDefaults::standard();
  // Checked before the setting is changed, so it compares against the configured default.
  EXPECT_EQ(YrkStartPromptsSettings::fromConfiguration().feedbackServer, YRKServerConfig()["CustomerServiceServer"].stringValue());
  defaults.setObject(fnd::Value("https://feedback.quillon.test/"), "CustomerServiceServer");
  // The slash at the end of the setting is dropped, so that a path can be added without doubling
  // it.
  EXPECT_EQ(YrkStartPromptsSettings::fromConfiguration().feedbackServer, "https://feedback.quillon.test");
  defaults.removeObjectForKey("CustomerServiceServer");
}

}  // namespace StartPrompts_test
}  // namespace yrk
