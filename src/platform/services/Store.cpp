/*
 * Holds named values in memory, converts them when read, and tracks what is still to be flushed.
 * The setters all pass through set, which notes the key as changed; flush and flushAside leave the
 * writing to the derived class, which takes the noted keys.
 */
#include "platform/services/Store.h"

#include <charconv>
#include <cmath>

namespace orvane {
namespace {

// As SQLite reads text as a number: spaces around it are allowed, and so is a sign.
std::optional<double> numberIn(std::string_view text) {
    constexpr std::string_view spaces = " \t\n\v\f\r";
    const auto first = text.find_first_not_of(spaces);
    if (first == std::string_view::npos)
        return std::nullopt;
    text = text.substr(first, text.find_last_not_of(spaces) + 1 - first);
    // The parser accepts a minus but no plus, so the plus is dropped: " +5 " gives 5. In "+-5" it
    // stays, and the text is refused.
    if (text.starts_with('+') && !text.starts_with("+-"))
        text.remove_prefix(1);
    double number = 0;
    const auto [end, fault] = std::from_chars(text.data(), text.data() + text.size(), number);
    // Text must be used up, so "12a" is no number, and the parser's "inf" and "nan" are turned
    // down too.
    if (fault != std::errc() || end != text.data() + text.size() || !std::isfinite(number))
        return std::nullopt;
    return number;
}

// What a column that holds whole numbers or text may give back for a number.
std::optional<double> numberOnDisk(const Store::Value& value) {
    if (const auto* whole = std::get_if<std::int64_t>(&value))
        return static_cast<double>(*whole);
    if (const auto* text = std::get_if<std::string>(&value))
        return numberIn(*text);
    return std::nullopt;
}

template <class T>
std::optional<T> read(const auto& values, std::string_view key) {
    const auto found = values.find(key);
    if (found == values.end())
        return std::nullopt;
    // The exact type wins. Otherwise a whole 1 from disk reads as true or as 1.0, but never as
    // text, and a Boolean set in memory is no number.
    if (const T* value = std::get_if<T>(&found->second))
        return *value;
    if constexpr (std::is_same_v<T, bool>) {
        if (const auto* number = std::get_if<double>(&found->second))
            return *number != 0;
    }
    if constexpr (!std::is_same_v<T, std::string>) {
        if (const auto number = numberOnDisk(found->second))
            return static_cast<T>(*number);
    }
    return std::nullopt;
}

} // namespace

std::optional<bool> Store::flag(std::string_view key) const {
    return read<bool>(values, key);
}

std::optional<double> Store::number(std::string_view key) const {
    return read<double>(values, key);
}

std::optional<std::string> Store::text(std::string_view key) const {
    return read<std::string>(values, key);
}

void Store::setFlag(std::string_view key, bool value) {
    set(key, value);
}

void Store::setNumber(std::string_view key, double value) {
    set(key, value);
}

void Store::setText(std::string_view key, std::string value) {
    set(key, std::move(value));
}

void Store::set(std::string_view key, Value value) {
    values[std::string(key)] = std::move(value);
    if (!changedKeys.contains(key))
        changedKeys.emplace(key);
    unflushed = true;
}

// The mark is cleared whatever comes of the save; a failure shows through failed(), which
// changed() also asks.
void Store::flush() {
    unflushed = false;
    ++flushCount;
    save();
}

void Store::flushAside() {
    // The request counts even if the values are left for later, but then unflushed stays set, so
    // changed() still tells of them.
    ++flushCount;
    if (saveAside())
        unflushed = false;
}

} // namespace orvane
