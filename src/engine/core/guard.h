#pragma once

#include <exception>

#include "engine/core/ref.h"

namespace engine {

/// Logs an exception as an error, with the path of the owner when that is an object or a component.
void ReportException(const Tracked* owner, const std::exception& error);

/// Runs a hook or a callback. An exception that leaves it is logged, and the frame goes on.
template <class Body>
void Guarded(const Tracked* owner, Body&& body) {
    try {
        body();
    } catch (const std::exception& error) {
        ReportException(owner, error);
    }
}

}  // namespace engine
