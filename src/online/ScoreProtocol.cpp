#include "online/ScoreProtocol.h"

#include <nlohmann/json.hpp>

namespace orvane {
namespace {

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

// One line, and no more of it than any column could show.
std::string asText(const nlohmann::json& value) {
    constexpr std::size_t longest = 200;
    if (value.is_structured())
        return "?";
    std::string text = value.is_string() ? value.get<std::string>() : value.dump();
    std::size_t end = std::min(longest, text.size());
    while ((static_cast<unsigned char>(text[end]) & 0xC0U) == 0x80U) // not in the middle of a character
        --end;
    text.resize(end);
    std::ranges::replace_if(
        text, [](unsigned char byte) { return byte < ' '; }, ' ');
    return text;
}

} // namespace

std::string submission(int levelMode, std::string_view username, int score, std::int64_t date) {
    return "/assets/orvane_scores/receiveData.php?levelmode=" + std::to_string(levelMode) +
           "&username=" + percentEncoded(username) + "&score=" + std::to_string(score) +
           "&date=" + std::to_string(date);
}

std::string scoreQuery(int levelMode, int days, std::int64_t date) {
    return "/assets/orvane_scores/sendData.php?levelmode=" + std::to_string(levelMode) +
           "&days=" + std::to_string(days) + "&nocache=" + std::to_string(date);
}

ScoreList readScores(const std::string& reply) {
    const auto json = nlohmann::json::parse(reply, nullptr, false);
    ScoreList list{.readable = !json.is_discarded(), .whole = !json.is_discarded()};
    for (std::size_t i = 0; json.is_array() && i < json.size() && i < rowsPerBoard && list.whole; ++i) {
        list.whole = json[i].contains("username") && json[i].contains("score");
        if (list.whole)
            list.records.push_back({asText(json[i]["username"]), asText(json[i]["score"])});
    }
    return list;
}

} // namespace orvane
