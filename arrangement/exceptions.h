// The program's exception classes: every error that reaches the user carries one message.
#pragma once

#include <exception>
#include <string>

namespace wimpel {

class Exception : public std::exception {
public:
    explicit Exception(std::string message) : Message(std::move(message)) {}
    const char *what() const noexcept override { return Message.c_str(); }
    const std::string &message() const noexcept { return Message; }

private:
    std::string Message;
};

// A text that is no integer.
class EConvertError : public Exception {
public:
    using Exception::Exception;
};

// A stock whose chain would not fit into the 500 positions of a result.
class ETooManyPennants : public Exception {
public:
    using Exception::Exception;
};

// The message of ETooManyPennants wherever a stock is refused for its length.
inline constexpr const char *TooManyPennantsMessage = "Zu viele Wimpel: eine Kette hat höchstens 500 Plätze";

} // namespace wimpel
