#pragma once

#include "platform/prompt/Prompter.h"

class QWidget;

namespace rainmere::prompt {

// The Prompter of the program: a modal QMessageBox over the given parent window.
class QtPrompter : public Prompter {
public:
    explicit QtPrompter(QWidget* parent = nullptr) : parent_(parent) {}
    void SetParent(QWidget* parent) { parent_ = parent; }

    using Prompter::Ask;
    Answer Ask(const Message& message) override;

private:
    QWidget* parent_;
};

}  // namespace rainmere::prompt
