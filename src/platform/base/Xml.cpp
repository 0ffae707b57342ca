/*
 * Reads a small subset of XML into a tree of elements, and picks numbers out of text. The parser
 * makes one pass with a single position in the document, and its methods nest as the text does: an
 * element reads its attributes, then its content, which reads child elements. Faults in the text
 * are thrown as `std::runtime_error` with the line, and `readXml` puts the file name in front.
 */
#include "platform/base/Xml.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <fstream>
#include <sstream>
#include <utility>

namespace orvane {
namespace {

std::string unescape(std::string_view escaped) {
    constexpr std::array<std::pair<std::string_view, char>, 6> entities{
        {{"&amp;", '&'}, {"&lt;", '<'}, {"&gt;", '>'}, {"&quot;", '"'}, {"&apos;", '\''}, {"&#10;", '\n'}}};
    std::string plain;
    while (!escaped.empty()) {
        const auto* entity =
            escaped.front() != '&'
                ? entities.end()
                : std::ranges::find_if(entities, [&](const auto& e) { return escaped.starts_with(e.first); });
        // An ampersand that begins none of the listed entities stays as it is. What was replaced
        // is not read again.
        plain += entity == entities.end() ? escaped.front() : entity->second;
        escaped.remove_prefix(entity == entities.end() ? 1 : entity->first.size());
    }
    return plain;
}

// Holds a view, so the text has to outlive the parser. Between calls `at` rests on the first
// character not yet used.
class Parser {
public:
    explicit Parser(std::string_view document) : document(document) {}

    XmlElement root() {
        // Passes over declarations and comments before the first element; what follows the root is
        // not read.
        do
            until("<");
        while (skipAside());
        return element();
    }

private:
    XmlElement element() {
        const std::size_t start = at;
        XmlElement result;
        take("<");
        result.tag = until(" \t\r\n/>");
        for (skipBlanks(); !ahead("/>") && !ahead(">"); skipBlanks())
            attribute(result);
        if (!take("/>"))
            content(result);
        result.source = document.substr(start, at - start);
        return result;
    }

    void attribute(XmlElement& owner) {
        const std::string name(until("=<>"));
        // The quote has to follow the equals sign at once. The kind that opens the value is also
        // what ends it, so the other kind may stand inside.
        const std::string_view quote = take("=\"") ? "\"" : "'";
        if (quote == "'" && !take("='"))
            fail("an attribute without a value");
        owner.attributes[name] = unescape(until(quote));
        take(quote);
    }

    void content(XmlElement& owner) {
        take(">");
        // Text between children is joined: an x before a child and a y after it give "xy".
        for (owner.text += unescape(until("<")); !take("</"); owner.text += unescape(until("<")))
            if (!skipAside())
                owner.children.push_back(element());
        if (!take(owner.tag + ">"))
            fail("<" + owner.tag + "> is not closed");
    }

    // Comments and declarations.
    bool skipAside() {
        if (!ahead("<!") && !ahead("<?"))
            return false;
        // A comment may contain a closing bracket, so only its full end mark counts.
        const std::size_t end = document.find(ahead("<!--") ? "-->" : ">", at);
        if (end == std::string_view::npos)
            fail("an unfinished comment");
        at = document.find('>', end) + 1;
        return true;
    }

    // Stops at whichever of the characters in `stops` comes first and leaves it unread.
    std::string_view until(std::string_view stops) {
        const std::size_t end = document.find_first_of(stops, at);
        if (end == std::string_view::npos)
            fail("an early end");
        const std::size_t start = std::exchange(at, end);
        return document.substr(start, end - start);
    }

    // The search gives npos when only blanks are left; the size is the largest position that
    // `substr` takes without throwing.
    void skipBlanks() { at = std::min(document.find_first_not_of(" \t\r\n", at), document.size()); }
    [[nodiscard]] bool ahead(std::string_view text) const { return document.substr(at).starts_with(text); }

    bool take(std::string_view text) {
        const bool there = ahead(text);
        at += there ? text.size() : 0;
        return there;
    }

    [[noreturn]] void fail(const std::string& what) const {
        throw std::runtime_error("line " + std::to_string(std::ranges::count(document.substr(0, at), '\n') + 1) + ": " +
                                 what);
    }

    std::string_view document;
    std::size_t at = 0;
};

} // namespace

std::string XmlElement::get(std::string_view name, std::string_view otherwise) const {
    const auto found = attributes.find(name);
    return found == attributes.end() ? std::string(otherwise) : found->second;
}

double XmlElement::number(std::string_view name, double otherwise) const {
    const std::vector<double> numbers = numbersIn(get(name));
    return numbers.empty() ? otherwise : numbers.front();
}

XmlElement parseXml(std::string_view document) {
    return Parser(document).root();
}

XmlElement readXml(const std::filesystem::path& file) {
    const std::ifstream in(file);
    if (!in)
        throw std::runtime_error("cannot read " + file.string());
    std::ostringstream content;
    content << in.rdbuf();
    try {
        return parseXml(content.str());
    } catch (const std::runtime_error& fault) {
        throw std::runtime_error(file.string() + ", " + fault.what());
    }
}

std::vector<double> numbersIn(std::string_view text) {
    std::vector<double> numbers;
    const char* const end = text.data() + text.size();
    for (const char* at = text.data(); at < end;) {
        double value = 0;
        const auto [next, error] = std::from_chars(at, end, value);
        // `from_chars` also reads words such as "inf" and "nan", so a match that starts with a
        // letter is passed over.
        const bool found = error == std::errc() && std::isalpha(static_cast<unsigned char>(*at)) == 0;
        if (found)
            numbers.push_back(value);
        // Without a number here, moves on by one character: "10,5-3" gives 10, 5 and -3.
        at = found ? next : at + 1;
    }
    return numbers;
}

} // namespace orvane
