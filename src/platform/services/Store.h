#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <variant>

namespace orvane {

// Named Booleans, numbers and strings. A write shows at once and lasts from the next flush.
class Store {
public:
    // The last holds a whole number as found on disk, where a Boolean and a number look alike.
    using Value = std::variant<bool, double, std::string, std::int64_t>;

    virtual ~Store() = default;

    // A value of another type reads as absent. But a number as found on disk is also a flag, 0 for false, and text
    // that reads wholly as a number is also that number, as a column declared to hold text gives them back.
    [[nodiscard]] std::optional<bool> flag(std::string_view key) const;
    [[nodiscard]] std::optional<double> number(std::string_view key) const;
    [[nodiscard]] std::optional<std::string> text(std::string_view key) const;
    // Whether the key holds any value, readable or not.
    [[nodiscard]] bool has(std::string_view key) const { return values.contains(key); }

    void setFlag(std::string_view key, bool value);
    void setNumber(std::string_view key, double value);
    void setText(std::string_view key, std::string value);

    // All or nothing. A failure leaves the old data as it was.
    void flush();
    // The same, but the disk may be left to another thread, lest a slow one hold up a frame. A flush at once waits for
    // that to end; another flush aside, while it runs, leaves it be.
    void flushAside();
    // Whether a value was set since the last flush, or is still to be written after a write that failed.
    [[nodiscard]] bool changed() const { return unflushed || failed(); }
    // Whether the last write that ended failed, so that what it was to bring waits for the next flush.
    [[nodiscard]] virtual bool failed() const { return false; }
    // How many flushes were asked for, so that one who flushes now and then can tell when another did.
    [[nodiscard]] int flushes() const { return flushCount; }

protected:
    virtual void save() = 0;
    // False if it left the values to a later flush.
    virtual bool saveAside() {
        save();
        return true;
    }

    std::map<std::string, Value, std::less<>> values;
    // Those set since a flush last took them, so that a store of many keys need not write them all each time.
    std::set<std::string, std::less<>> changedKeys;

private:
    void set(std::string_view key, Value value);

    bool unflushed = false;
    int flushCount = 0;
};

// Opens stores by name, and flushes them all when it goes.
class Storage {
public:
    virtual ~Storage() = default;
    virtual Store& open(std::string_view name) = 0;
};

} // namespace orvane
