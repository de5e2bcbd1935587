/*
 * Makes pictures from SVG text, raw pixels or encoded files, and shares those made from SVG. Named
 * art is read once and goes through from_svg, which keeps the text for later rasterising. Pixels
 * from either source pass through picture_of, which premultiplies them. Failure gives a null
 * picture.
 */
#include "platform/render/picture.h"

#include <map>
#include <pugixml.hpp>
#include <sstream>
#include <unordered_map>

#include "platform/device/resources.h"
#include "platform/log.h"
#include "platform/render/picture_data.h"

namespace pictures {
namespace {

constexpr int longest_outside_side = 4096;

/// Zero if the text is no SVG or gives no size.
Vec2 natural_size(const std::string& svg) {
    pugi::xml_document document;
    if (!document.load_string(svg.c_str())) return {};
    const pugi::xml_node root = document.child("svg");
    const Vec2 stated{root.attribute("width").as_float(), root.attribute("height").as_float()};
    if (stated.x > 0 && stated.y > 0) return stated;
    Vec2 corner, size;
    // The first two numbers are read only to get past them: "0 0 24 12" gives 24 by 12.
    std::istringstream(root.attribute("viewBox").value()) >> corner.x >> corner.y >> size.x >> size.y;
    return size;
}

Picture picture_of(Image image) {
    image.premultiply();
    return std::make_shared<PictureData>(
        PictureData{.size = Vec2(image.width, image.height), .pixels = std::move(image)});
}

}  // namespace

Picture named(std::string_view name) {
    // These are owning pointers, so named art stays loaded. A missing file is not remembered, and
    // asking again reads and logs again.
    static std::map<std::string, Picture, std::less<>> loaded;
    if (auto known = loaded.find(name); known != loaded.end()) return known->second;
    auto svg = resources::read(fmt::format("art/{}.svg", name));
    if (!svg) {
        logs::error("there is no picture named \"{}\"", name);
        return {};
    }
    return loaded[std::string(name)] = from_svg(std::move(*svg));
}

Picture from_svg(std::string svg) {
    // The whole text is the key. The pointers are weak, so this table keeps no picture alive.
    static std::unordered_map<std::string, std::weak_ptr<const PictureData>> made;
    if (auto known = made.find(svg); known != made.end())
        if (Picture picture = known->second.lock()) return picture;

    const Vec2 size = natural_size(svg);
    // Written as a negation so that a size that is not a number is refused too.
    if (!(size.x > 0 && size.y > 0)) {
        logs::error("a picture is not well-formed SVG with a size: {:.120}", svg);
        return {};
    }
    // Entries of pictures that are gone are swept out before one is added, which keeps their texts
    // from piling up.
    std::erase_if(made, [](const auto& entry) { return entry.second.expired(); });
    Picture picture = std::make_shared<PictureData>(PictureData{.size = size, .svg = svg});
    // The text is needed twice, so it was copied into the picture above and is moved into the key
    // here.
    made[std::move(svg)] = picture;
    return picture;
}

Picture from_pixels(int width, int height, std::vector<std::uint8_t> rgba) {
    // The signs are tested first, because a negative side would turn huge as a size_t. A picture
    // of 2 by 3 needs 24 bytes.
    if (width <= 0 || height <= 0 || rgba.size() != std::size_t(width) * height * 4) {
        logs::error("{} bytes do not make a picture of {} by {}", rgba.size(), width, height);
        return {};
    }
    return picture_of({width, height, std::move(rgba)});
}

Picture decode(std::string_view bytes) {
    Image image = Image::decode(bytes, longest_outside_side);
    // Unlike the other makers, this one logs nothing when it fails.
    return image.empty() ? Picture{} : picture_of(std::move(image));
}

Vec2 size_of(const Picture& picture) { return picture ? picture->size : Vec2{}; }

}  // namespace pictures
