#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace orvane {

// Named Booleans, numbers and strings. A write shows at once and lasts from the next flush.
class Store {
public:
    using Value = std::variant<bool, double, std::string>;

    virtual ~Store() = default;

    // A value of another type reads as absent.
    [[nodiscard]] std::optional<bool> flag(std::string_view key) const;
    [[nodiscard]] std::optional<double> number(std::string_view key) const;
    [[nodiscard]] std::optional<std::string> text(std::string_view key) const;

    void setFlag(std::string_view key, bool value);
    void setNumber(std::string_view key, double value);
    void setText(std::string_view key, std::string value);

    // All or nothing. A failure leaves the old data as it was.
    virtual void flush() = 0;

protected:
    std::map<std::string, Value, std::less<>> values;
};

// Opens stores by name, and flushes them all when it goes.
class Storage {
public:
    virtual ~Storage() = default;
    virtual Store& open(std::string_view name) = 0;
};

} // namespace orvane
