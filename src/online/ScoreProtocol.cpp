/*
 * Builds the request paths for the score server and reads its reply. Names are stripped of
 * direction controls on the way out and again on the way in, since a reply can hold anything. Text
 * from a reply is also cut and kept to one line before it enters a record.
 */
#include "online/ScoreProtocol.h"

#include <nlohmann/json.hpp>

namespace orvane {
namespace {

// Works byte by byte, so a character outside ASCII becomes several groups: a space gives %20, and
// é, stored as C3 A9, gives %C3%A9.
std::string percentEncoded(std::string_view text) {
    constexpr std::string_view hex = "0123456789ABCDEF";
    std::string encoded;
    for (const char character : text) {
        const auto byte = static_cast<unsigned char>(character);
        if (byte < 128 &&
            (std::isalnum(byte) != 0 || std::string_view("-._~").find(character) != std::string_view::npos))
            encoded += character;
        else
            encoded += {'%', hex[byte / 16], hex[byte % 16]};
    }
    return encoded;
}

// A text as it stands, anything else as its JSON; one line, and no more of it than any column could show.
std::string asText(const nlohmann::json& value) {
    constexpr std::size_t longest = 200;
    std::string text = withoutDirectionControls(value.is_string() ? value.get<std::string>() : value.dump());
    std::size_t end = std::min(longest, text.size());
    // If a two-byte character fills bytes 199 and 200, the cut at 200 would split it, so `end`
    // steps back to 199 and the character goes as a whole. For a shorter text, text[end] is the
    // terminating null and the loop ends at once.
    while ((static_cast<unsigned char>(text[end]) & 0xC0U) == 0x80U) // not in the middle of a character
        --end;
    text.resize(end);
    std::ranges::replace_if(
        text, [](unsigned char byte) { return byte < ' '; }, ' ');
    return text;
}

} // namespace

std::string withoutDirectionControls(std::string_view text) {
    const auto control = [&text](std::size_t at) {
        const auto byte = [&text, at](std::size_t offset) { return static_cast<unsigned char>(text[at + offset]); };
        // The length test comes first, as it keeps byte(1) and byte(2) within the text.
        return at + 2 < text.size() && byte(0) == 0xE2 &&
               ((byte(1) == 0x80 && byte(2) >= 0xAA && byte(2) <= 0xAE) || // U+202A to U+202E
                (byte(1) == 0x81 && byte(2) >= 0xA6 && byte(2) <= 0xA9));  // U+2066 to U+2069
    };
    std::string kept;
    // A control is three bytes long and is skipped whole, so that no stray part of it is left to
    // spoil the UTF-8.
    for (std::size_t at = 0; at < text.size(); at += control(at) ? 3 : 1)
        if (!control(at))
            kept += text[at];
    return kept;
}

// Writing it as JSON throws unless it is.
bool isUtf8(const std::string& text) try {
    // Even an empty text is written as two quotes, so the result is true whenever nothing is
    // thrown.
    return !nlohmann::json(text).dump().empty();
} catch (const nlohmann::json::exception&) {
    return false;
}

std::string submission(int levelMode, std::string_view username, int score, std::int64_t date) {
    return "/assets/orvane_scores/receiveData.php?levelmode=" + std::to_string(levelMode) +
           "&username=" + percentEncoded(withoutDirectionControls(username)) + "&score=" + std::to_string(score) +
           "&date=" + std::to_string(date);
}

// The date only makes each address differ, so that no cache answers with an old list.
std::string scoreQuery(int levelMode, int days, std::int64_t date) {
    return "/assets/orvane_scores/sendData.php?levelmode=" + std::to_string(levelMode) +
           "&days=" + std::to_string(days) + "&nocache=" + std::to_string(date);
}

ScoreList readScores(const std::string& reply) {
    // The last argument turns exceptions off: a malformed reply comes back as discarded, and both
    // flags stay false.
    const auto json = nlohmann::json::parse(reply, nullptr, false);
    if (json.is_discarded())
        return {};
    ScoreList list{.readable = true, .whole = true};
    if (!json.is_array())
        return list;
    for (std::size_t i = 0; i < json.size() && list.records.size() < rowsPerBoard; ++i) {
        // If the third record has no score, the list keeps two records and is not whole. Rows
        // beyond the limit are not looked at.
        const nlohmann::json& record = json[i];
        if (!record.is_object() || !record.contains("username") || !record.contains("score")) {
            list.whole = false;
            break;
        }
        list.records.push_back({asText(record["username"]), asText(record["score"])});
    }
    return list;
}

} // namespace orvane
