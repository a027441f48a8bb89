// quillon-layer-check MANIFEST: the include check of the layers (LayerCheck.h) over the manifest
// the build writes (build/quillon_layers.manifest). Prints every include that crosses the layers
// and exits 1 when there is one, 2 when the manifest cannot be read.
#include <cstdio>
#include <string>

#include "LayerCheck.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: quillon-layer-check MANIFEST\n");
    return 2;
  }
  const quillon::layers::ManifestResult read = quillon::layers::readManifest(argv[1]);
  if (!read.ok()) {
    std::fprintf(stderr, "quillon-layer-check: %s\n", read.error.c_str());
    return 2;
  }
  const quillon::layers::Report report = quillon::layers::check(read.manifest);
  for (const auto& violation : report.violations)
    std::printf("%s\n", quillon::layers::describe(violation).c_str());
  if (!report.violations.empty()) {
    std::string order;
    for (const std::string& name : read.manifest.layerNames) order += (order.empty() ? "" : " < ") + name;
    std::printf("%zu %s the layers (%s; peers apart); see cmake/Quillon.cmake\n", report.violations.size(),
                report.violations.size() == 1 ? "place crosses" : "places cross", order.c_str());
    return 1;
  }
  std::printf("%zu files, %zu includes (the quoted ones and the tree's own headers in angle brackets): every one within the layers\n", report.files, report.includes);
  return 0;
}
