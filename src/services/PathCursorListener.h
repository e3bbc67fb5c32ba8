#pragma once

// Told the playback position of a tour path by the viewer that plays it.
class CPathCursorListener {
public:
    // Milliseconds since the path began, or -1 when playback stopped.
    virtual void OnPlayPosition(int milliseconds) = 0;
    virtual ~CPathCursorListener() = default;
};
