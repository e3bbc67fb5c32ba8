#pragma once

#include "base/MessageBoxPresenter.h"
#include "base/ScopedRegistration.h"

// Installs a presenter for the life of the scope and puts the previous one
// back afterwards (tests and short-lived tools).
using CScopedMessageBoxPresenter =
    CScopedRegistration<CMessageBoxPresenter, &GetMessageBoxPresenter, &SetMessageBoxPresenter>;
