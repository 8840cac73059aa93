/*
 * Makes a randomly named folder under a configurable root and deletes it with its contents.
 */
#include "tests/support/TempDir.h"

#include <cstdlib>
#include <random>
#include <string>

namespace tilefall::test {

TempDir::TempDir() {
    const char* base = std::getenv("TILEFALL_TEST_TMP");
    std::filesystem::path root = base ? base : std::filesystem::temp_directory_path() / "tilefall-tests";
    std::random_device rd;
    path_ = root / ("t" + std::to_string(rd()) + std::to_string(rd()));
    std::filesystem::create_directories(path_);
}

TempDir::~TempDir() {
    // Taking the error code keeps a failed removal from throwing out of the destructor.
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

}  // namespace tilefall::test
