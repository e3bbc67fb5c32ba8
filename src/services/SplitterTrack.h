#pragma once

// The arithmetic of a splitter bar's drag: where the tracker may go and how
// far the bar moved. Positions are along the bar's axis (x of a vertical bar,
// y of a horizontal one), in the parent's client coordinates.
class CSplitterTrack {
public:
    // minimum = centre - before, maximum = centre + after.
    void SetRange(int before, int after, int centre)
    {
        m_minimum = centre - before;
        m_maximum = centre + after;
    }
    int Minimum() const { return m_minimum; }
    int Maximum() const { return m_maximum; }

    void Press(int centre)
    {
        m_dragging = true;
        m_start = centre;
        m_current = centre;
    }
    // The pointer clamped to the range becomes the tracker's position.
    int Move(int pointer)
    {
        m_current = Clamp(pointer);
        return m_current;
    }
    // The distance moved from the press, positive to the right or downwards.
    int Release()
    {
        m_dragging = false;
        return m_current - m_start;
    }
    int Clamp(int value) const
    {
        if (value < m_minimum)
            return m_minimum;
        if (value > m_maximum)
            return m_maximum;
        return value;
    }
    bool IsDragging() const { return m_dragging; }
    int Current() const { return m_current; }
    int Start() const { return m_start; }

private:
    bool m_dragging = false;
    int m_minimum = -1;
    int m_maximum = -1;
    int m_start = 0;
    int m_current = 0;
};
