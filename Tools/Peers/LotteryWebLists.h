#pragma once
// LotteryWebLists: the lottery's older JSON documents, served by the news web server beside the
// help folder (the same host), made here from a fixed set of draws:
//
//   /wap/data/lottery/kjgg/index.json          the latest draw of every game, a plain list of
//                                              announcements
//   /wap/data/lottery/kjgg/list_<game>_<p>.json page p (1..kListPages) of one game's draws,
//                                              [{"header": {"nextPage", "vs"}, "list": [...]}];
//                                              nextPage is the address of page p + 1 on `base`,
//                                              "" on the last page
//   /wap/data/lottery/kjgg/detail_<game>.json  the prize tiers of the game's last kDetailDraws
//                                              draws (games 1-7, 101, 102), a plain list
//   /wap/data/lottery/home.json                the lottery home's configuration
//                                              {"header": {"vs", "error": 0}, "data": {...}}
//
// Announcement: "GameId" (the issue), "GameName", "LotteryName", "GameTypeId", "DrawTime",
// "Result", "ResultPreview", "Url" (the game's list, page 1), and for the football pools a
// "Team" object of the featured match ("HomeTeam", "AwayTeam", "HomeScore", "AwayScore",
// "EndTime"). Details add the tier counts and amounts by game family ("WinCount1".."WinCount7"
// and "WinAmt1".., "WinCount8"/"WinAmt8" and "WinAddCount<n>"/"WinAmtAdd<n>" for big happy,
// "ZhiXuan".."ZuLiuAmt" for 3D and rank three, "WinCount"/"WinAmt" for rank five,
// "Game14..."/"Game9..." for the pools), numbers as JSON numbers, "GlobalAmount" and
// "GlobalSurplus" as texts. Games: 1 3D, 2 双色球, 3 七乐彩, 4 大乐透, 5 排列3, 6 排列5, 7 七星彩,
// 101 胜负彩, 102 任选九.
//
// Pure functions; thread-safe.

#include <optional>
#include <string>

namespace quillon::peers {

class LotteryWebLists {
 public:
  static constexpr const char* kFolder = "/wap/data/lottery/kjgg/";
  static constexpr const char* kHomeConfig = "/wap/data/lottery/home.json";
  static constexpr int kListPages = 3;
  static constexpr int kPageSize = 10;
  static constexpr int kDetailDraws = 5;
  static constexpr const char* kVersion = "20270101";

  // Whether `path` is one of these documents' (the folder or the home configuration).
  static bool owns(const std::string& path);
  // The document at `path` (JSON), addresses on `base` ("http://host:port"); none when there is
  // no such document.
  static std::optional<std::string> document(const std::string& path, const std::string& base);
  // The address of one game's list page.
  static std::string listPath(int game, int page);
  static std::string detailPath(int game);
};

}  // namespace quillon::peers
