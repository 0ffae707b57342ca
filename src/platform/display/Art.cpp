/*
 * Indexes the files under two folders by stem, then turns them into drawings on request; a request
 * that throws caches nothing, so the next one tries again.
 */
#include "platform/display/Art.h"

#include "platform/display/SvgReader.h"

namespace orvane {

Art::Art(const std::filesystem::path& share, Engraver& engraver) : engraver(engraver), share(share) {
    for (const char* folder : {"art", "pictures"}) {
        std::error_code missing;
        // A missing folder gives an empty walk instead of an error. When two files share a stem,
        // the first one found stays, so art wins over pictures.
        for (const auto& entry : std::filesystem::recursive_directory_iterator(share / folder, missing))
            if (entry.is_regular_file())
                files.emplace(entry.path().stem().string(), entry.path());
    }
}

const std::filesystem::path& Art::file(std::string_view name) const {
    const auto found = files.find(name);
    if (found == files.end())
        throw std::runtime_error("there is no drawing named " + std::string(name) + " in " + share.string());
    return found->second;
}

const Drawing& Art::drawing(std::string_view name) {
    if (const auto known = drawings.find(name); known != drawings.end())
        return known->second;
    // Map elements stay put as others are added, which clips rely on: they keep pointers to the
    // animations in here.
    return drawings.emplace(name, read(file(name))).first->second;
}

Drawing Art::read(const std::filesystem::path& file) {
    if (file.extension() == ".svg")
        return readSvg(file, *this);
    // An image 320 pixels wide becomes 320 * 1080 / 3840 = 90 units.
    const Point size = engraver.pixelSize(file) * (1 / Picture::bakedScale);
    const Box box{0, 0, size.x, size.y};
    return {.viewBox = box, .picture = std::make_shared<Picture>(Picture{Picture::Baked{file}, box})};
}

std::vector<std::string> Art::names() const {
    std::vector<std::string> all;
    all.reserve(files.size());
    for (const auto& [name, path] : files)
        all.push_back(name);
    return all;
}

} // namespace orvane
