#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

/// A new folder that goes with this object.
struct TemporaryFolder {
    std::string path = std::filesystem::temp_directory_path() / "coldbore-test-XXXXXX";

    TemporaryFolder() {
        if (!mkdtemp(path.data())) std::abort();
    }
    TemporaryFolder(const TemporaryFolder&) = delete;
    ~TemporaryFolder() { std::filesystem::remove_all(path); }
};
