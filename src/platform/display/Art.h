#pragma once

#include "platform/display/Drawing.h"

namespace orvane {

// The library of drawings and baked pictures. Each is read when it is first asked for, and then kept.
class Art {
public:
    // `share` holds the folders art and pictures.
    Art(const std::filesystem::path& share, Engraver& engraver);

    // Both throw an error that names what is missing or wrong.
    const Drawing& drawing(std::string_view name);
    [[nodiscard]] const std::filesystem::path& file(std::string_view name) const;

    [[nodiscard]] std::vector<std::string> names() const;

    Engraver& engraver;

private:
    Drawing read(const std::filesystem::path& file);

    std::filesystem::path share;
    std::map<std::string, std::filesystem::path, std::less<>> files;
    std::map<std::string, Drawing, std::less<>> drawings;
};

} // namespace orvane
