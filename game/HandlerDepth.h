#pragma once
#include <functional>

namespace kp {

// How many handlers of the game are on the stack. No dialog may open while one runs; when the
// outermost one returns, `returned` runs (the host learns of the requests it made).
class HandlerDepth {
public:
    explicit HandlerDepth(std::function<void()> returned) : returned_(std::move(returned)) {}
    bool inHandler() const { return depth_ > 0; }

private:
    friend class Entry;
    int depth_ = 0;
    std::function<void()> returned_;
};

} // namespace kp
