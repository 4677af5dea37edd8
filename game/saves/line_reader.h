#pragma once

#include "game/model/numbers.h"
#include "platform/system/text.h"

namespace game {

/// Hands out the lines of a saved file one after another, and notes whether any was missing or unfit.
class LineReader {
public:
    explicit LineReader(sys::Lines lines) : lines_{std::move(lines)} {}

    std::string text() { return next_ < lines_.size() ? lines_[next_++] : checked<std::string>(std::nullopt); }

    /// The number on the line less the addend, rounded half to even.
    template <std::signed_integral Integer>
    void whole(Integer& target, int addend = 0) {
        target = checked(roundedIfItFits<Integer>(number() - addend));
    }

    /// The number on the line less the addend, in single precision.
    float single(int addend) {
        const auto value = static_cast<float>(number() - addend);
        sound_ &= std::isfinite(value);
        return value;
    }

    bool truth() {
        const std::string line = text();
        sound_ &= line == "True" || line == "False";
        return line == "True";
    }

    bool isSound() const { return sound_; }

private:
    double number() { return checked(parseNumber(text())); }

    template <class Value>
    Value checked(std::optional<Value> value) {
        sound_ &= value.has_value();
        return value.value_or(Value{});
    }

    sys::Lines lines_;
    std::size_t next_ = 0;
    bool sound_ = true;
};

}  // namespace game
