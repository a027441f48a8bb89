#pragma once
// Where a test finds the files kept beside its source (testdata/, goldens): in the checkout the
// program was built from.
//
// The compiler cache hands the compiler paths relative to the build folder (so that a checkout in
// another folder reuses its results), which makes __FILE__ read "../Platform/UIKit/X_test.cpp".
// sourceFolderOf keeps the part of such a path from the tree's top folder on and joins it to the
// checkout (QUILLON_SOURCE_DIR, which CTest and the test main set). A test compiled in a unity
// batch has the batch's folder in front ("Source/X/unity/../../../Source/X/Y_test.cpp"), which
// the lexical normal form takes away.

#include <cstdlib>
#include <filesystem>
#include <string_view>

namespace quillon::test {

inline std::filesystem::path sourceRoot() {
  const char* dir = std::getenv("QUILLON_SOURCE_DIR");
  return dir && *dir ? std::filesystem::path(dir) : std::filesystem::current_path();
}

// The folder of the source file `file` (a test's __FILE__).
inline std::filesystem::path sourceFolderOf(std::string_view file) {
  std::filesystem::path path = std::filesystem::path(file).lexically_normal();
  std::filesystem::path fromTop;
  bool inTree = false;
  for (const auto& part : path.parent_path()) {
    if (!inTree && (part == "Platform" || part == "Source" || part == "Tools" || part == "App" || part == "Widget"))
      inTree = true;
    if (inTree) fromTop /= part;
  }
  if (!inTree) return path.parent_path();
  return sourceRoot() / fromTop;
}

}  // namespace quillon::test
