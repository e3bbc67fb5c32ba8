#pragma once

class CWnd;

// The out-of-memory box of a repaint that cannot get its bitmap: shown for
// the first failure only, until a repaint succeeds again. A box per repaint
// would open boxes without end, each box's own repaint failing again.
class CRepeatedShortage {
public:
    // Shows the out-of-memory box unless it was shown since the last
    // success.
    void Failed(CWnd* owner = nullptr);
    void Succeeded() { m_reported = false; }

private:
    bool m_reported = false;
};
