#pragma once

#include <QString>

#include <exception>
#include <string>

// The base of the exceptions the toolkit raises for the user to see.
class Exception : public std::exception {
public:
    explicit Exception(const QString& message) : message_(message), utf8_(message.toStdString()) {}

    // The whole message, even where it holds a NUL character, which ends what().
    const QString& Message() const { return message_; }
    const char* what() const noexcept override { return utf8_.c_str(); }

private:
    QString message_;
    std::string utf8_;
};
