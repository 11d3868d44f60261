// The program's exception family. Every error the program reports to the
// user is one of these; the window code catches them at the message
// boundary and shows their message in the error box. Portable: the date
// core uses it too.
#pragma once

#include <exception>
#include <string>

class Exception : public std::exception {
public:
    explicit Exception(std::string message) : FMessage(std::move(message)) {}
    // UTF-8 text, shown to the user as it stands.
    const std::string& Message() const noexcept { return FMessage; }
    const char* what() const noexcept override { return FMessage.c_str(); }

private:
    std::string FMessage;
};

// A text that is not a date or not an integer.
class EConvertError : public Exception {
public:
    using Exception::Exception;
};

// The system has run out of something the class library asked for (a timer).
class EOutOfResources : public Exception {
public:
    using Exception::Exception;
};
