#pragma once
// Test support of the market tab: a menu document of three tabs served as the shipped copy, in a
// fresh documents folder, and the key of the Hong Kong notice the tests mark as shown.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "Foundation/Uuid.h"
#include "YrkMarketConfigManage.h"

namespace yrk::markettab_test {

constexpr char kShipped[] = R"({"data": {"indexdb": [
  {"id": 1, "type": 1, "fname": "沪深", "countid": 2001, "subnames": [
    {"id": 4, "type": 7, "name": "沪深", "countid": 3001},
    {"id": 2, "type": 7, "name": "板块", "countid": 3002}]},
  {"id": 2, "type": 1, "fname": "港美", "countid": 2002, "subnames": [
    {"id": 18, "type": 7, "name": "港股", "countid": 3003}]},
  {"id": 3, "type": 1, "fname": "全球", "countid": 2003, "subnames": [
    {"id": 6, "type": 7, "name": "全球", "countid": 3004}]}]}})";

inline std::string freshFolder() {
  auto folder = std::filesystem::path(::testing::TempDir()) / ("markettab_" + fnd::uuidString());
  std::filesystem::create_directories(folder);
  return folder.string();
}

inline void useMenu(const std::string& newsServer) {
  const std::string folder = freshFolder();
  std::ofstream(folder + "/sc830.json") << kShipped;
  auto& menu = YrkMarketConfigManage::sharedInstance();
  menu.setShippedPath(folder + "/sc830.json");
  menu.setDocumentsFolder(folder);
  menu.setNewsServer(newsServer);
  menu.setDownloadGlobalMenuConfigStatus(YrkMarketConfigManage::kNotDownloaded);
}

constexpr char kHKNoticeKey[] = "HKTMarketStockPopPromt";

}  // namespace yrk::markettab_test
