#pragma once
// LotteryHelpPages: the lottery help folder the news web server serves, small HTML pages of the
// games' rules and the lottery topics, written here:
//
//   /wap/data/lottery/czsm/<file>   ssq, dlt, pks, ks, syxw, fc3d, pl3, pl5, qlc, qxc, jczq, sfc,
//                                   rx9, bjdc, lc, znzh, hmdgxy, tksm and bdgz (".html"), and
//                                   index.html (every topic, linked)
//   /schd0417/rule.html             the activity rules of the "你送彩票我买单" event
//
// Each page is UTF-8 HTML whose <title> and first heading are the topic's name (kTitles). Any
// other file of the folder is answered 404 with an HTML page saying so ("页面不存在").
//
// Pure functions; thread-safe.

#include <optional>
#include <string>

namespace quillon::peers {

class LotteryHelpPages {
 public:
  static constexpr const char* kFolder = "/wap/data/lottery/czsm/";
  static constexpr const char* kActivityRules = "/schd0417/rule.html";
  static constexpr const char* kNotFoundTitle = "页面不存在";

  // Whether `path` is one of this server's (the folder or the activity rules).
  static bool owns(const std::string& path);
  // The page at `path`; none when there is no such page.
  static std::optional<std::string> page(const std::string& path);
  // The title of the page at `path` ("" when none).
  static std::string titleOf(const std::string& path);
  // The 404 page for `path`.
  static std::string notFoundPage(const std::string& path);
};

}  // namespace quillon::peers
