// quillon-shell-artwork: the build step that renders the shell's vector sources into pictures.
//
//   quillon-shell-artwork SOURCE_FOLDER OUTPUT_FOLDER
//
// Renders every SOURCE_FOLDER/*.vec at scale 2 into OUTPUT_FOLDER (names in ShellArtwork.h).
// A damaged source stops the step with its file and line, so a broken picture fails the build
// instead of showing blank in the program.
#include <cstdio>

#include "ShellArtwork.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: quillon-shell-artwork SOURCE_FOLDER OUTPUT_FOLDER\n");
    return 2;
  }
  const auto result = yrk::ShellArtwork::renderAll(argv[1], argv[2]);
  if (!result.error.empty()) {
    std::fprintf(stderr, "quillon-shell-artwork: %s\n", result.error.c_str());
    return 1;
  }
  if (result.written.empty()) {
    std::fprintf(stderr, "quillon-shell-artwork: no sources in %s\n", argv[1]);
    return 1;
  }
  std::printf("quillon-shell-artwork: %zu pictures into %s\n", result.written.size(), argv[2]);
  return 0;
}
