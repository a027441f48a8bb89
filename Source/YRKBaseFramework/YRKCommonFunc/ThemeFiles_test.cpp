// The shipped theme files: both are complete and well formed, and every colour ID the code asks
// for has a colour in both. IDs are found in the sources as literal arguments of the theme calls
// (colorWithID(402), setThemeTextColor(label, 12), ...) and as kColorID... constants; write IDs
// that way so that this check sees them.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "Foundation/Bundle.h"
#include "Foundation/PropertyList.h"
#include "YRKThemeStyleBase.h"

namespace yrk {
namespace ThemeFiles_test {

namespace fs = std::filesystem;

const char* const kThemeKeys[] = {"ThemeDarkBlack", "ThemeLightPlain"};

fnd::Value loadTheme(const std::string& key) {
  auto path = fnd::Bundle::main().pathForResource(key, "strings");
  EXPECT_TRUE(path) << key << ".strings is not in the bundle";
  return path ? fnd::plist::readFile(*path) : fnd::Value();
}

std::set<uint64_t> colourIDsInCode() {
  static const std::regex calls(
      R"((?:colorWithID|colorStrWithID)\(\s*(\d+)\s*\)|setTheme(?:Background|Text|Title|Border)Color\([^;()]*,\s*(\d+)\s*[,)]|kColorID\w*\s*=\s*(\d+))");
  std::set<uint64_t> ids;
  const fs::path root = fnd::Bundle::main().bundlePath();
  for (const char* top : {"Source", "App", "Widget"}) {
    if (!fs::is_directory(root / top)) continue;
    for (const auto& entry : fs::recursive_directory_iterator(root / top)) {
      const std::string name = entry.path().filename().string();
      const std::string ext = entry.path().extension().string();
      if (!entry.is_regular_file() || (ext != ".cpp" && ext != ".h")) continue;
      if (name.find("_test.") != std::string::npos) continue;  // tests use made-up IDs
      std::ifstream in(entry.path());
      const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
      // Every match starts with one of these words; the regex is slow, so it reads only the
      // files that hold one.
      bool marked = false;
      for (const char* word : {"colorWithID", "colorStrWithID", "setTheme", "kColorID"})
        marked = marked || text.find(word) != std::string::npos;
      if (!marked) continue;
      for (std::sregex_iterator it(text.begin(), text.end(), calls), end; it != end; ++it)
        for (size_t g = 1; g < it->size(); ++g)
          if ((*it)[g].matched) ids.insert(std::stoull((*it)[g].str()));
    }
  }
  return ids;
}

TEST(ThemeFiles, WellFormedAndAlike) {
  static const std::regex key(R"(c[1-9]\d*)");
  static const std::regex colour(R"(#?(?:[0-9A-Fa-f]{6}|[0-9A-Fa-f]{8}))");
  std::set<std::string> keysOfFirst;
  for (const char* name : kThemeKeys) {
    fnd::Value config = loadTheme(name);
    ASSERT_TRUE(config.isDictionary()) << name;
    auto style = std::make_shared<YRKThemeStyleBase>();
    style->setThemeConfig(config);
    std::set<std::string> keys;
    for (const auto& [k, v] : config.entries()) {
      const std::string& text = v.str();
      keys.insert(k.str());
      EXPECT_TRUE(std::regex_match(k.str(), key)) << name << ": key " << k.description();
      if (!text.empty() && text[0] == '$') {
        EXPECT_TRUE(config.hasKey(fnd::Value(text.substr(1)))) << name << ": " << k.str() << " = " << text;
      } else {
        EXPECT_TRUE(std::regex_match(text, colour)) << name << ": " << k.str() << " = " << v.description();
      }
      EXPECT_TRUE(style->colorWithKey(k.str())) << name << ": " << k.str() << " resolves to no colour";
    }
    if (keysOfFirst.empty()) keysOfFirst = keys;
    EXPECT_EQ(keys, keysOfFirst) << name << " has other colour IDs than " << kThemeKeys[0];
  }
}

TEST(ThemeFiles, EveryColourIDOfTheCodeHasAColourInBothThemes) {
  const std::set<uint64_t> ids = colourIDsInCode();
  // The market helpers' rise, fall and flat constants prove the scan reads the sources.
  for (uint64_t id : {402, 408, 412}) EXPECT_TRUE(ids.count(id)) << id << " was not found in the sources";
  for (const char* name : kThemeKeys) {
    auto style = std::make_shared<YRKThemeStyleBase>();
    style->setThemeConfig(loadTheme(name));
    for (uint64_t id : ids) EXPECT_TRUE(style->colorWithID(id)) << name << " has no colour " << id;
  }
}

TEST(ThemeFiles, RiseIsRedAndFallIsGreen) {
  for (const char* name : kThemeKeys) {
    auto style = std::make_shared<YRKThemeStyleBase>();
    style->setThemeConfig(loadTheme(name));
    auto rise = style->colorWithID(402), fall = style->colorWithID(408);
    ASSERT_TRUE(rise && fall) << name;
    EXPECT_GT(rise->r, rise->g + 0.3) << name;
    EXPECT_GT(fall->g, fall->r + 0.3) << name;
    EXPECT_EQ(style->colorWithID(404), rise) << name;
    EXPECT_EQ(style->colorWithID(407), fall) << name;
  }
}

}  // namespace ThemeFiles_test
}  // namespace yrk
