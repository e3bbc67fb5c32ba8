#pragma once

// The base of the picture exceptions. It carries the name of the operation
// that failed ("CPicture.LoadFromFile"), a static text that is not owned, so
// copies share it. Thrown by value, caught by reference.
class Exception {
public:
    explicit Exception(const char* place = nullptr) : m_place(place) {}
    virtual ~Exception() = default;
    Exception(const Exception&) = default;
    Exception& operator=(const Exception&) = default;

    // The place text, or "Exception." when none was given.
    virtual const char* GetMessage() const { return m_place ? m_place : "Exception."; }

private:
    const char* m_place;
};
