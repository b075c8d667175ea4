#pragma once
#include "game/Colours.h"
#include <QString>
#include <functional>
#include <memory>

namespace kp {

// Plain-data models of the controls that the rules switch, write and colour.
// The windows draw these; tests read them.

struct LabelModel {
    QString caption;
    bool visible = true;
};

struct PanelModel {
    bool enabled = false;
    quint32 colour = colour::Green;
    void setActive(bool on)
    {
        enabled = on;
        colour = on ? colour::Lime : colour::Green;
    }
};

struct ButtonModel {
    bool enabled = false;
};

struct MenuItemModel {
    bool enabled = true;
    bool checked = false;
};

// A timer as the rules see it: an enabled flag and an interval. The window runs a real timer
// that mirrors it; tests step it. Setting a new interval on a running timer restarts it.
class ModelTimer {
public:
    explicit ModelTimer(int interval) : interval_(interval) {}
    ModelTimer(const ModelTimer&) = delete;
    ModelTimer& operator=(const ModelTimer&) = delete;

    bool enabled() const { return enabled_; }
    int interval() const { return interval_; }

    void setEnabled(bool on)
    {
        if (on == enabled_)
            return;
        enabled_ = on;
        notify();
    }
    void setInterval(int ms)
    {
        if (ms == interval_)
            return;
        interval_ = ms;
        notify();
    }

    // Called after every change, with the timer in its new state.
    std::function<void()> onChange;

private:
    void notify()
    {
        if (onChange)
            onChange();
    }
    int interval_;
    bool enabled_ = false;
};

} // namespace kp
