#pragma once
// A main bundle for a test run in which no configured server can be reached: a folder of links to
// the checkout, except for the server configuration. There every loopback server the checkout's
// file names (the ports the local peers listen on in a run of the program) is one port this
// process holds bound and never listens on, so a connection to it is refused at once and no
// other program can listen on it while this process runs. A program started with
// QUILLON_SOURCE_DIR set to the folder uses it as its bundle.

#include <filesystem>
#include <string>

namespace quillon::test {

// Makes such a bundle in a fresh temporary folder from the checkout `source` and answers the
// folder (empty when it could not). The caller removes it when done; removing a folder does not
// follow its links.
std::string makeRefusingBundle(const std::filesystem::path& source);

}  // namespace quillon::test
