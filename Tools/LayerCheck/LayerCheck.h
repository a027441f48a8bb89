#pragma once
// The include check of the layers (Platform < Base framework < Common < Drawable < Models < Views
// < Controllers < App, peers apart; cmake/Quillon.cmake). The build writes a manifest of every
// library and program (quillon_layer_manifest); this reads it, reads every `#include "..."` and
// every `#include <...>` of the files of each library (its folders and their testing/ folders) and of each program's own
// sources, resolves the name as the compiler would (a quoted name in the including file's folder
// first, then either in the include folders of the target and of everything it reaches) and reports each include that crosses the
// layers, as "file:line: what".
//
// A target reaches itself, what it links and, from there, what each of those hands on through its
// public links: exactly the libraries whose include folders the compiler sees. The files of a
// library are either product code (reached through the library's own links) or test code (tests,
// benchmarks, fuzz targets and test support: `*_test.cpp`, `*_bench.cpp`, `*_fuzz.cpp`,
// `*TestSupport.*`, anything in a testing/ folder or in a TestSupport/ folder such as the
// platform's Platform/TestSupport; reached through the library's test programs).
// An include is wrong when
//   - it names a header of a higher layer than the including target's;
//   - the header's library is not reached (the name resolves only through another library's
//     folders, or through a shared include folder such as Platform/);
//   - product code names test support, or a peer's header (Tools/); peers' own product code
//     names only the platform and the peers;
// and a library is wrong when it compiles a folder of another layer than its own.
// Names that resolve to no folder of the tree (the system's and outside libraries' headers) are
// not checked; a project header named in angle brackets is checked as a quoted one is.
//
// Paths in the manifest may be relative to the manifest's folder (the check's test fixtures).

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace quillon::layers {

// A layer: an index into the manifest's layer names, or one of these.
constexpr int kNoLayer = -1;
constexpr int kPeers = -2;

struct Folder {
  int layer = kNoLayer;
  std::filesystem::path path;
};

struct Target {
  std::string name;
  enum class Kind { Library, Program, Test } kind = Kind::Library;
  int layer = kNoLayer;
  std::string testsOf;                  // the library whose test, benchmark or fuzz program this is
  std::vector<Folder> folders;          // a library's files
  std::vector<Folder> sources;          // a program's own files
  std::vector<Folder> includes;         // include folders of its own compilation
  std::vector<Folder> interfaceIncludes;  // include folders handed to whoever links it
  std::vector<std::string> links;
  std::vector<std::string> interfaceLinks;
};

struct Manifest {
  std::filesystem::path root;           // reports name files relative to it
  std::vector<std::string> layerNames;
  std::vector<Target> targets;
};

struct ManifestResult {
  Manifest manifest;
  std::string error;  // empty when the manifest was read
  bool ok() const { return error.empty(); }
};

// Reads a manifest; the error says which line was not understood.
ManifestResult readManifest(const std::filesystem::path& file);

struct Violation {
  std::string file;  // relative to the manifest's root
  int line = 0;      // 0 for a violation of a whole folder
  std::string message;
};

struct Report {
  std::vector<Violation> violations;  // sorted by file and line
  size_t files = 0;
  size_t includes = 0;  // the quoted ones, and those in angle brackets that name a header of the tree
};

Report check(const Manifest& manifest);

// "file:line: message" (or "folder: message").
std::string describe(const Violation& violation);

}  // namespace quillon::layers
