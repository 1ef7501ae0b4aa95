// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Shows the wait cursor while long work runs (reading or writing a big script, building a
// preview) and restores it when the work's scope ends, however it ends. Message boxes and file
// dialogs of the real dialog service lift every busy cursor while they are up, and callers
// release it before reporting an error, so a box never shows the wait cursor.
class BusyCursor
{
public:
    BusyCursor();
    ~BusyCursor();
    BusyCursor(const BusyCursor &) = delete;
    BusyCursor &operator=(const BusyCursor &) = delete;

    // Restores the cursor now; the destructor then does nothing.
    void release();

    // Lifts every busy cursor for its lifetime (a modal box), then puts them back.
    class Pause
    {
    public:
        Pause();
        ~Pause();
        Pause(const Pause &) = delete;
        Pause &operator=(const Pause &) = delete;

    private:
        int m_lifted = 0;
    };

private:
    bool m_shown = false;
};
