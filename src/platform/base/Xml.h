#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace orvane {

// An element of an XML document: enough of XML for hand-written SVG.
struct XmlElement {
    std::string tag;
    std::map<std::string, std::string, std::less<>> attributes;
    std::string text;   // the characters directly inside it
    std::string source; // the element as it is written, children and all
    std::vector<XmlElement> children;

    [[nodiscard]] bool has(std::string_view name) const { return attributes.contains(name); }
    [[nodiscard]] std::string get(std::string_view name, std::string_view otherwise = {}) const;
    [[nodiscard]] double number(std::string_view name, double otherwise = 0) const;
};

// Both throw an error that says where the document is at fault.
XmlElement parseXml(std::string_view document);
XmlElement readXml(const std::filesystem::path& file);

// Every number in the text, whatever lies between them. It does not depend on the locale.
std::vector<double> numbersIn(std::string_view text);

} // namespace orvane
