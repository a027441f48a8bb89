#pragma once
// TradeVoteModel: the motions of a shareholder meeting and the votes on them, apart from the
// pages that show them (the voting tables only lay out rows and buttons).
//
// Motion records are dictionaries of the motion list (12882): 6075 meeting, 6076 number ("1.00"),
// 6077 "2" ordinary / "1" cumulative, 2529 name, 1946 "1" voted at the counter before, 1019,
// 1021, 1036, and on election heads 2531 persons to elect and 1462 votes available. The tables
// write the local keys "votetype" ("1" agree, "2" against, "3" abstain, "4" members voted
// differently, "0" or none: no vote) and "votenumber" (a candidate's votes as typed).
//
// Groups: a motion is a group head when its number times 1000, cut to an integer, is a multiple
// of 1000; its group is every motion whose cut number divided by 1000 (whole numbers) is the same.
//
// The vote chain sends one vote at a time, skipping motions voted at the counter and, on the
// cumulative tab, the election heads and the candidates without votes (the counter takes no vote
// of either: sent, they came back as failures of motions nobody voted on). Unlike a chain
// that reports success whatever came back, it keeps every motion's outcome: the closing text is
// "议案投票已成功提交柜台!" only when every vote was taken, otherwise it names each motion that
// failed with the counter's text; a lost answer (time-out, broken connection) stops the chain at
// once, naming the motion whose vote is in doubt (it is never sent again by itself).

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Foundation/Value.h"

namespace yrk {

class TradeVoteModel {
 public:
  static constexpr char kAllSubmittedText[] = "议案投票已成功提交柜台!";
  static constexpr int32_t kMotionCount = 1000;

  // ---- groups ----
  static int64_t cutNumber(const std::string& number);
  static bool isGroupHead(const std::string& number);
  static int64_t groupOf(const std::string& number);
  static bool votedAtCounter(const fnd::Value& record);

  // The securities a meeting's motions name: each record's 1958 appended to `codes` in reply
  // order unless already there (records without one add nothing).
  static void appendCodes(std::vector<std::string>& codes, const fnd::Value& records);
  // The motion list of the security choice (12882 from `start`, 20, the meeting's 6075, empty
  // motion, type and code, conference type "0").
  static fnd::Value meetingMotionsRequest(const fnd::Value& meeting, int32_t start);

  // The motions of a list reply in reply order: "2" to the ordinary list, "1" to the cumulative.
  static void split(const fnd::Value& records, fnd::Value& ordinary, fnd::Value& cumulative);

  // ---- the ordinary table ----
  // The vote button's title of a vote type text.
  static std::string voteTitle(const std::string& voteType);
  // A choice T (1..3) on row `row`: the record (and on a head its whole group, but for motions
  // voted at the counter) gets T; on a member the head gets the group state (0 when a motion of
  // the group has no vote, 4 when members differ from T) unless it is 1..3. Answers the head's row
  // and the title its button shows (T itself when the group agrees), none for a head's own choice.
  struct HeadShown {
    size_t row;
    std::string title;
  };
  static std::optional<HeadShown> choose(fnd::Value& ordinary, size_t row, int32_t voteType);
  // The one-key vote (1..3) on every record, or its cancel ("0").
  static void chooseAll(fnd::Value& ordinary, const std::string& voteType);
  // The submission check of the ordinary table: the alert text, or none when the confirmation
  // may show.
  static std::optional<std::string> ordinaryProblem(const fnd::Value& ordinary);

  // ---- the cumulative table ----
  struct CumulativeCheck {
    std::optional<std::string> problem;  // the alert text, or
    std::string confirmation;            // the confirmation text ending with "是否投票？"
  };
  static CumulativeCheck cumulativeCheck(const fnd::Value& cumulative);
  // The integer value of a typed vote number (0 for no number).
  static int64_t votesOf(const std::string& text);

  // ---- the chain ----
  class Chain {
   public:
    Chain() = default;
    Chain(fnd::Value records, bool cumulative) : records_(std::move(records)), cumulative_(cumulative) {}
    // The index of the next record to send (motions voted at the counter skipped), or none when
    // the chain is through or stopped.
    std::optional<size_t> next();
    // The vote request of a record.
    fnd::Value request(size_t index) const;
    void taken(size_t index);
    void refused(size_t index, const std::string& text);
    // A lost answer: the chain stops; the motion's vote is in doubt.
    void lost(size_t index, const std::string& text);
    // "返回" on the waiting message: nothing more is sent.
    void stop() { stopped_ = true; }
    bool finished() const { return stopped_ || position_ >= records_.count(); }
    // The closing text.
    std::string closingText() const;
    size_t sentCount() const { return sent_; }

   private:
    fnd::Value records_ = fnd::Value::array();
    bool cumulative_ = false;
    size_t position_ = 0, sent_ = 0;
    bool stopped_ = false;
    std::vector<std::string> refusals_;
    std::optional<std::string> doubt_;
  };
};

}  // namespace yrk
