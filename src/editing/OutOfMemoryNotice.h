#pragma once

// The out-of-memory box of something that paints: a paint that cannot get
// its memory skips its drawing and reports it, and since every repaint would
// meet the same shortage and open the box again, only the first is shown.
class COutOfMemoryNotice {
public:
    // Shows the shell's out-of-memory box the first time only.
    void Report();
    bool WasReported() const { return m_reported; }

private:
    bool m_reported = false;
};
