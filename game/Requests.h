#pragma once
#include <QString>
#include <functional>
#include <vector>

namespace kp {

// The modal dialogs and message boxes the game asks for. The game never waits for one: it
// records the request with what follows its answer and returns; the host opens it once the
// handler has returned, and hands the answer back through `Game::answer`.
enum class RequestKind {
    NewGame,  // "Uusi peli"; OK starts the game
    Result,   // the result dialog, filled from the game's result form
    Ranking,  // "Ranking lista"
    Message,  // an information box with OK
    Question, // Yes and No; true on Yes
};

struct Request {
    int id = 0; // unique within a run, so a host never answers a request that is gone
    RequestKind kind = RequestKind::Message;
    QString text;
    std::function<void(bool)> then; // what the answer leads to; may be empty
};

// A message box only, for parts of the game that show nothing else (the puzzle editor).
class Messages {
public:
    virtual ~Messages() = default;
    virtual void message(const QString& text) = 0;
};

// The requests that are open, the newest on top: a dialog of the game may ask a question of
// its own (the ranking list asks before it clears itself), which opens above it.
class RequestStack final : public Messages {
public:
    // Runs after each new request, so the host learns of it once no handler of the game runs.
    std::function<void()> onRequest;

    void push(RequestKind kind, const QString& text, std::function<void(bool)> then = {})
    {
        stack_.push_back({++lastId_, kind, text, std::move(then)});
        if (onRequest)
            onRequest();
    }
    void message(const QString& text) override { push(RequestKind::Message, text); }

    bool empty() const { return stack_.empty(); }
    const Request* top() const { return stack_.empty() ? nullptr : &stack_.back(); }
    const std::vector<Request>& all() const { return stack_; }

    // Takes the top request away when it is `id`, for its answer to be delivered.
    bool take(int id, Request& out)
    {
        if (stack_.empty() || stack_.back().id != id)
            return false;
        out = std::move(stack_.back());
        stack_.pop_back();
        return true;
    }
    void clear() { stack_.clear(); }

private:
    std::vector<Request> stack_;
    int lastId_ = 0;
};

} // namespace kp
