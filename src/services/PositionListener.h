#pragma once

// Told the view values (pan, tilt, field of view as whole numbers) whenever
// a viewer's renderer changes them. Does nothing unless overridden.
class CPositionListener {
public:
    virtual void ReportPosition(int pan, int tilt, int fov) {}
    virtual ~CPositionListener() = default;
};
