/*
 * Parses XML into a tree and copies elements out of it by path. Copies of a parsed document share
 * one tree, which stays unchanged after `parse`. The elements that `select` returns own their
 * texts, so they may outlive the document.
 */
#include "platform/device/xml.h"

#include <algorithm>
#include <pugixml.hpp>

namespace {

// Goes down one name per call: for "Levels/Level3" the outer call matches "Levels" and passes
// "Level3" on; with no slash left, each match is stored.
void collect(pugi::xml_node parent, std::string_view path, std::vector<XmlElement>& found) {
    const auto slash = path.find('/');
    for (const pugi::xml_node node : parent.children()) {
        if (node.name() != path.substr(0, slash)) continue;
        if (slash != std::string_view::npos) {
            collect(node, path.substr(slash + 1), found);
            continue;
        }
        auto& attributes = found.emplace_back().attributes;
        for (const auto attribute : node.attributes()) attributes.emplace_back(attribute.name(), attribute.value());
    }
}

}  // namespace

struct XmlDocument::Inside {
    pugi::xml_document document;
};

std::optional<std::string> XmlElement::attribute(std::string_view name) const {
    const auto found = std::ranges::find(attributes, name, &std::pair<std::string, std::string>::first);
    return found == attributes.end() ? std::nullopt : std::optional(found->second);
}

std::optional<XmlDocument> XmlDocument::parse(std::string_view text) {
    auto inside = std::make_shared<Inside>();
    // `load_buffer` works on its own copy, so `text` need not outlive this call.
    if (!inside->document.load_buffer(text.data(), text.size())) return {};
    XmlDocument parsed;
    parsed.inside_ = std::move(inside);
    return parsed;
}

std::string XmlDocument::root_name() const { return inside_->document.document_element().name(); }

std::vector<XmlElement> XmlDocument::select(std::string_view path) const {
    std::vector<XmlElement> found;
    collect(inside_->document, path, found);
    return found;
}
