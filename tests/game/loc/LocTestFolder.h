/*
 * Gives a localisation test an empty folder of its own, named after suite and test, with helpers
 * that write and read whole files. Both work in binary mode, so line ends compare byte for byte.
 */
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace doorsworth {

// A scratch folder per test, removed afterwards.
class LocTestFolder {
public:
    LocTestFolder() {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        path = std::filesystem::temp_directory_path() /
               (std::string("doorsworth-loc-") + info->test_suite_name() + "-" + info->name());
        std::filesystem::remove_all(path);
        std::filesystem::create_directories(path);
    }
    ~LocTestFolder() { std::filesystem::remove_all(path); }

    std::filesystem::path Write(const std::string& name, const std::string& text) const {
        std::ofstream(path / name, std::ios::binary) << text;
        return path / name;
    }
    // A file that cannot be opened reads as an empty string, so compare with the expected text to
    // notice it.
    std::string Read(const std::string& name) const {
        std::ifstream in(path / name, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }

    std::filesystem::path path;
};

} // namespace doorsworth
