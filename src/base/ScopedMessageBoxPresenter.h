#pragma once

#include "base/MessageBoxPresenter.h"

// Installs a presenter for the life of the scope and puts the previous one
// back afterwards (tests and short-lived tools).
class CScopedMessageBoxPresenter {
public:
    explicit CScopedMessageBoxPresenter(CMessageBoxPresenter& presenter) : m_previous(GetMessageBoxPresenter())
    {
        SetMessageBoxPresenter(&presenter);
    }
    ~CScopedMessageBoxPresenter() { SetMessageBoxPresenter(m_previous); }
    CScopedMessageBoxPresenter(const CScopedMessageBoxPresenter&) = delete;
    CScopedMessageBoxPresenter& operator=(const CScopedMessageBoxPresenter&) = delete;

private:
    CMessageBoxPresenter* m_previous;
};
