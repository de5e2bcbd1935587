#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

struct XmlElement {
    std::vector<std::pair<std::string, std::string>> attributes;

    std::optional<std::string> attribute(std::string_view name) const;
};

class XmlDocument {
public:
    /// Nothing if the text is not well-formed XML.
    static std::optional<XmlDocument> parse(std::string_view text);

    std::string root_name() const;
    /// The elements at a path of names that starts with the root's ("Levels/Level3"), in document order.
    std::vector<XmlElement> select(std::string_view path) const;

private:
    struct Inside;

    std::shared_ptr<const Inside> inside_;
};
