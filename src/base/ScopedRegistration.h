#pragma once

// Registers an object through a Set/Get pair for the life of the scope and
// puts the previous one back afterwards, so that a test or a short-lived
// tool cannot leave its object registered for whatever runs next. Nested
// scopes unwind in order.
template <class T, T* (*Get)(), void (*Set)(T*)>
class CScopedRegistration {
public:
    explicit CScopedRegistration(T& registered) : m_previous(Get()) { Set(&registered); }
    ~CScopedRegistration() { Set(m_previous); }
    CScopedRegistration(const CScopedRegistration&) = delete;
    CScopedRegistration& operator=(const CScopedRegistration&) = delete;

private:
    T* m_previous;
};
