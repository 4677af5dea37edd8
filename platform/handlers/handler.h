#pragma once

#include <functional>
#include <stdexcept>
#include <utility>

namespace handlers {

/// What runs on a click, a tick or any other event.
using Handler = std::function<void()>;

/// A failure that ends the running handler: an overflow, say, or a refused property.
class RunTimeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The one place where a `RunTimeError` is caught. The steps end at once and silently, and what they
/// changed before stays changed. Returns whether they ran to their end.
template <class Steps>
bool attempt(Steps&& steps) {
    try {
        std::forward<Steps>(steps)();
        return true;
    } catch (const RunTimeError&) {
        return false;
    }
}

}  // namespace handlers
