#pragma once
// AnswerScript: the way tests answer the program's modal questions (message boxes, file and
// printer dialogs) without showing them.
//
// A test creates a script object (MessageScript, DialogScript); while it exists the wrapper shows
// nothing: it records what it would have shown in Asked and takes the next answer queued with
// Answer(). A question with no answer queued takes the wrapper's fallback answer and counts in
// Unexpected, so a test can check that nothing asked more than it expected. Scripts do not nest.

#include <deque>
#include <optional>
#include <vector>

namespace veldrin {

template <class Question, class Reply>
class AnswerScript {
public:
    AnswerScript() { Current() = this; }
    ~AnswerScript() { Current() = nullptr; }
    AnswerScript(const AnswerScript&) = delete;
    AnswerScript& operator=(const AnswerScript&) = delete;

    /// Queues the answer to the next question.
    void Answer(Reply reply) { m_replies.push_back(std::move(reply)); }

    /// Answers not yet taken.
    int Pending() const { return static_cast<int>(m_replies.size()); }

    /// Every question put while the script existed, in order.
    std::vector<Question> Asked;
    /// Questions that found no answer queued.
    int Unexpected = 0;

    /// The script in force, or nullptr.
    static AnswerScript*& Current() {
        static AnswerScript* current = nullptr;
        return current;
    }

    /// Records a question that needs no answer.
    void Note(Question question) { Asked.push_back(std::move(question)); }

    /// Records the question and gives the next queued answer (none when the queue is empty).
    std::optional<Reply> Take(Question question) {
        Asked.push_back(std::move(question));
        if (m_replies.empty()) {
            ++Unexpected;
            return std::nullopt;
        }
        Reply reply = std::move(m_replies.front());
        m_replies.pop_front();
        return reply;
    }

private:
    std::deque<Reply> m_replies;
};

}  // namespace veldrin
