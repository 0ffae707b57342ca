#include "platform/services/Store.h"

namespace orvane {
namespace {

template <class T>
std::optional<T> read(const auto& values, std::string_view key) {
    const auto found = values.find(key);
    if (found == values.end())
        return std::nullopt;
    if (const T* value = std::get_if<T>(&found->second))
        return *value;
    if constexpr (!std::is_same_v<T, std::string>) {
        if (const auto* whole = std::get_if<std::int64_t>(&found->second))
            return static_cast<T>(*whole);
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
    values[std::string(key)] = value;
}

void Store::setNumber(std::string_view key, double value) {
    values[std::string(key)] = value;
}

void Store::setText(std::string_view key, std::string value) {
    values[std::string(key)] = std::move(value);
}

} // namespace orvane
