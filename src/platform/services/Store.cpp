#include "platform/services/Store.h"

namespace orvane {
namespace {

template <class T>
std::optional<T> read(const auto& values, std::string_view key) {
    const auto found = values.find(key);
    const T* value = found == values.end() ? nullptr : std::get_if<T>(&found->second);
    return value ? std::optional(*value) : std::nullopt;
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
