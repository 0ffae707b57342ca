#pragma once

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <stdexcept>
#include <string>

namespace orvane {

// A new, empty folder that goes with all it holds when the test is over.
class ScratchFolder {
public:
    ScratchFolder() = default;
    ~ScratchFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    void write(const std::string& name, const std::string& content) const {
        std::filesystem::create_directories((path / name).parent_path());
        std::ofstream(path / name, std::ios::binary) << content;
    }

    // As a fault of the disk or a careless program might leave the file.
    void writeRandom(const std::string& name, std::size_t size) const {
        std::mt19937 random(7);
        std::string bytes(size, 0);
        std::ranges::generate(bytes, [&random] { return static_cast<char>(random()); });
        write(name, bytes);
    }

    [[nodiscard]] std::string read(const std::string& name) const {
        std::ifstream file(path / name, std::ios::binary);
        return {std::istreambuf_iterator<char>(file), {}};
    }

    const std::filesystem::path path = make();

private:
    static std::filesystem::path make() {
        std::string name = std::filesystem::temp_directory_path() / "orvane-test-XXXXXX";
        if (!mkdtemp(name.data()))
            throw std::runtime_error("cannot make " + name);
        return name;
    }
};

} // namespace orvane
