#pragma once
#include "game/HandlerDepth.h"

namespace kp {

// Marks a handler of the game on the stack, from its first line to its return.
class Entry {
public:
    explicit Entry(HandlerDepth& depth) : d_(depth) { ++d_.depth_; }
    ~Entry()
    {
        if (--d_.depth_ == 0 && d_.returned_)
            d_.returned_();
    }
    Entry(const Entry&) = delete;
    Entry& operator=(const Entry&) = delete;

private:
    HandlerDepth& d_;
};

} // namespace kp
