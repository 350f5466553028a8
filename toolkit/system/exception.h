#pragma once

#include "toolkit/system/string.h"

#include <exception>
#include <string>

// The base of the exceptions the toolkit raises for the user to see.
class Exception : public std::exception {
public:
    explicit Exception(String message) : message_(std::move(message)), utf8_(ToUtf8(message_)) {}

    // The whole message, even where it holds a NUL character, which ends what().
    const String& Message() const { return message_; }
    const char* what() const noexcept override { return utf8_.c_str(); }

private:
    String message_;
    std::string utf8_;
};

// What an exception says to the user: the whole message of one of ours, else
// its what().
inline String MessageOf(const std::exception& error) {
    const auto* own = dynamic_cast<const Exception*>(&error);
    return own ? own->Message() : FromUtf8(error.what());
}
